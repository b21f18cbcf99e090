/*
 * Reads PNG and JPEG bytes into a Bitmap and writes one out as PNG, both through stb.
 */
#include "engine/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/core/Error.h"

namespace engine {

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  constexpr int longestSide = 4096;
  // The first bytes decide, so the other formats that stb knows are turned away.
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;

  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The size comes from the header alone, so a huge picture is refused before memory is taken for
  // it. A side of 4096 still passes.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels) || std::max(width, height) > longestSide) {
    return std::nullopt;
  }
  // Four channels are asked for whatever the file holds, to match Pixel.
  stbi_uc* decoded = stbi_load_from_memory(data, length, &width, &height, &channels, STBI_rgb_alpha);
  if (!decoded) return std::nullopt;
  Bitmap picture(width, height);
  std::memcpy(static_cast<void*>(picture.pixels.data()), decoded, picture.pixels.size() * sizeof(Pixel));
  stbi_image_free(decoded);
  return picture;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!stbi_write_png(file.c_str(), width, height, STBI_rgb_alpha, pixels.data(), 0)) {
    throw Error("Cannot write " + file.string());
  }
}

}  // namespace engine
