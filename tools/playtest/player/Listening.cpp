/*
 * Records the game's sound and measures how each clip stands out in it. Start opens the loopback,
 * each Capture notes the clips that begin and appends the sound rendered, and Report writes the
 * wave and works out the figures. The length of the mix serves as the clock, so starts and sound
 * line up. The first report ends the listening, and later calls return the same one; without a
 * loopback nothing is captured and the report names the failure.
 */
#include "playtest/player/Listening.h"

#include <fstream>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace playtest::listening {
namespace {

using namespace engine;

constexpr int rate = 48000;
constexpr int window = rate / 10;  // How much of the mix on either side of a clip's start is compared.

struct Sounding {
  std::string clip;
  bool playing = false;
};

bool listening = false;
std::filesystem::path waveFile;
std::vector<Vec2> mix;
std::map<const AudioSource*, Sounding> sources;
std::multimap<std::string, size_t> starts;  // Each clip's starts, as frames of the mix.

// Root mean square over both channels. What lies past the end of the mix counts as silence, since
// the sum is divided by the full length asked for.
float LoudnessOf(size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < std::min(to, mix.size()); ++i) sum += glm::dot(mix[i], mix[i]) / 2;
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0;
}

// The floor of 1e-6 keeps silence finite, at -120 dB.
float Decibels(float level) { return 20 * std::log10(std::max(level, 1e-6f)); }

void NoteStarts() {
  for (const auto& [id, object] : World::Get().Objects()) {
    const Handle<AudioSource> source = object->GetComponent<AudioSource>();
    if (!source || !source->Clip()) continue;
    Sounding& was = sources[source.Get()];
    const bool playing = source->IsPlaying() && source->volume > 0;
    if (playing && (!was.playing || was.clip != source->Clip()->name)) starts.emplace(source->Clip()->name, mix.size());
    was = {source->Clip()->name, playing};
  }
}

}  // namespace

void Start(const std::filesystem::path& wave) {
  waveFile = wave;
  listening = audio::OpenLoopback();
}

void Capture(float seconds) {
  if (!listening) return;
  // Before rendering, so that the mix's length is still the frame at which the new sound will
  // begin.
  NoteStarts();
  const std::vector<Vec2> frames = audio::RenderLoopback(seconds);
  mix.insert(mix.end(), frames.begin(), frames.end());
}

JsonObject Report() {
  static JsonObject report;
  if (!listening) return report.empty() ? JsonObject{{"failure", "no loopback device"}} : report;
  listening = false;

  float peak = 0;
  int clipped = 0;
  AudioClip whole{.name = "mix", .sampleRate = rate, .channels = 2};
  whole.samples.reserve(mix.size() * 2);
  for (const Vec2& frame : mix) {
    for (const float sample : {frame.x, frame.y}) {
      peak = std::max(peak, std::abs(sample));
      clipped += std::abs(sample) >= 1;
      whole.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767)));
    }
  }
  std::ofstream(waveFile, std::ios::binary) << whole.ToWave();

  JsonObject clips;
  for (auto first = starts.begin(); first != starts.end();) {
    const auto last = starts.upper_bound(first->first);
    float rise = 0;
    int plays = 0;
    // A quick run of the same clip, such as coins counted out, is heard against what came before its first.
    size_t chainStart = 0, previous = 0;
    for (auto start = first; start != last; ++start, ++plays) {
      const size_t at = start->second;
      // Starts at 10000, 13000 and 17000 each follow the last within 4800 frames, so all three are
      // heard against 5200 to 10000; one at 22000 begins a new chain.
      if (start == first || at - previous > static_cast<size_t>(window)) chainStart = at;
      previous = at;
      const size_t before = chainStart >= window ? chainStart - window : 0;
      rise += Decibels(LoudnessOf(at, at + window)) - Decibels(LoudnessOf(before, chainStart));
    }
    clips[first->first] = JsonObject{{"plays", plays}, {"rise_db", std::round(rise / plays * 10) / 10}};
    first = last;
  }
  report = {{"seconds", static_cast<double>(mix.size()) / rate},
            {"peak_db", std::round(Decibels(peak) * 10) / 10},
            {"clipped_samples", clipped},
            {"loudness_db", std::round(Decibels(LoudnessOf(0, mix.size())) * 10) / 10},
            {"clips", clips}};
  return report;
}

}  // namespace playtest::listening
