#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound, held whole in memory. Its asset is a recipe (see tools/synth/Recipe.h); what is loaded is the wave file
// that the build renders from it.
struct AudioClip {
  static constexpr std::string_view extension = ".sound.yaml";
  static AudioClip FromFile(std::string_view path);

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(channels * sampleRate); }

  // The bytes of its wave file.
  std::string ToWave() const;

  std::string name;  // The last part of its resource path.
  int sampleRate = 32000;
  int channels = 1;              // 1 or 2. Only a clip with one has a direction.
  std::vector<int16_t> samples;  // The channels in turn.
};

}  // namespace engine
