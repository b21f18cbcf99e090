/*
 * Converts clips to and from wave files: a fixed 44-byte header, then 16-bit samples. Reading and
 * writing share WaveHeader::For, so the reader accepts only the header that the writer would make
 * for the same channels, rate and size.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cstring>

#include "engine/assets/Asset.h"

namespace engine {
namespace {

// The plainest form of a wave file, which is the only one that we write or read.
struct WaveHeader {
  using Tag = std::array<char, 4>;

  // Derives the sizes from three values: at 2 channels and 48000 Hz a frame takes 4 bytes and a
  // second 192000. bytesAfter leaves out the first 8 bytes of the file, so it is 36 plus the
  // sample bytes.
  static WaveHeader For(uint16_t channels, uint32_t sampleRate, size_t sampleBytes) {
    const uint16_t frameBytes = channels * sizeof(int16_t);
    return {.bytesAfter = static_cast<uint32_t>(sizeof(WaveHeader) - offsetof(WaveHeader, wave) + sampleBytes),
            .channels = channels,
            .sampleRate = sampleRate,
            .bytesPerSecond = sampleRate * frameBytes,
            .frameBytes = frameBytes,
            .sampleBytes = static_cast<uint32_t>(sampleBytes)};
  }
  bool operator==(const WaveHeader&) const = default;

  Tag riff = {'R', 'I', 'F', 'F'};
  uint32_t bytesAfter = 0;
  Tag wave = {'W', 'A', 'V', 'E'};
  Tag format = {'f', 'm', 't', ' '};
  uint32_t formatBytes = 16;
  uint16_t encoding = 1;  // Whole numbers, not compressed.
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t frameBytes = 0;
  uint16_t sampleBits = 16;
  Tag data = {'d', 'a', 't', 'a'};
  uint32_t sampleBytes = 0;
};
// The header is copied to and from the file as raw memory, so it may hold no padding, and the
// machine must store numbers lowest byte first, as the file does.
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

}  // namespace

ENGINE_ASSET(AudioClip);

AudioClip AudioClip::FromFile(std::string_view path) {
  const std::string file = std::string(path) + ".wav";
  const std::string bytes = assets::ReadFile(file);

  WaveHeader header;
  // A file of 44 bytes or fewer leaves channels at 0, so the check below fails before its size
  // subtraction could wrap round.
  if (bytes.size() > sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
  const bool playable = (header.channels == 1 || header.channels == 2) && header.sampleRate > 0;
  // A cut-off file, or one with more chunks after the samples, fails here because its sampleBytes
  // differs from what follows the header.
  if (!playable || header != WaveHeader::For(header.channels, header.sampleRate, bytes.size() - sizeof header)) {
    throw AssetError(file + ": expected a whole 16-bit wave file of one or two channels");
  }

  AudioClip clip{.name = std::filesystem::path(path).filename(),
                 .sampleRate = static_cast<int>(header.sampleRate),
                 .channels = header.channels,
                 .samples = std::vector<int16_t>(header.sampleBytes / sizeof(int16_t))};
  std::memcpy(clip.samples.data(), bytes.data() + sizeof header, std::span(clip.samples).size_bytes());
  return clip;
}

std::string AudioClip::ToWave() const {
  const size_t sampleBytes = std::span(samples).size_bytes();
  const WaveHeader header = WaveHeader::For(channels, sampleRate, sampleBytes);
  return std::string(reinterpret_cast<const char*>(&header), sizeof header)
      .append(reinterpret_cast<const char*>(samples.data()), sampleBytes);
}

}  // namespace engine
