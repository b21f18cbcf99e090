#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Red, green, blue and straight alpha.
using Pixel = glm::u8vec4;

// A picture in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  // From the bytes of a PNG or JPEG file. Empty for anything else, or for a picture too large to be meant.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // Makes the folder if need be. Throws when it cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace engine
