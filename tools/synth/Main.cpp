// Renders a sound's recipe into a wave file. The build runs it for every recipe below assets/.

#include <fmt/format.h>

#include <fstream>

#include "Mixdown.h"
#include "engine/assets/Document.h"

int main(int argumentCount, char** arguments) {
  if (argumentCount != 3) {
    fmt::print(stderr, "Usage: synth RESOURCE_PATH OUT.wav\n");
    return EXIT_FAILURE;
  }
  const std::string_view path = arguments[1];
  try {
    const auto recipe = engine::Read<synth::Recipe>(engine::assets::ReadDocument(path, engine::AudioClip::extension));
    const std::string wave = synth::MixDown(recipe).ToWave();
    if (!(std::ofstream(arguments[2], std::ios::binary) << wave << std::flush)) {
      throw engine::Error(fmt::format("{} cannot be written", arguments[2]));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "Rendering {}: {}\n", path, error.what());
    return EXIT_FAILURE;
  }
}
