/*
 * Resizes, blurs, grows and overlays pictures in premultiplied colours, so that clear pixels add
 * no colour to a blend. Bitmaps are converted on the way in and back on the way out, with the rows
 * flipped both times. Resizing and blurring share one filter that works along rows and turns its
 * result, so two passes cover both directions and set the picture upright again.
 */
#include "engine/render/Raster.h"

#include <numbers>

namespace engine {

Raster::Raster(const Bitmap& bitmap) : Raster(glm::ivec2(bitmap.width, bitmap.height)) {
  ForEach([&](int x, int y, Vec4& pixel) {
    pixel = Premultiplied(Color::FromVec4(Vec4(bitmap.At(x, size.y - 1 - y)) / 255.0f));
  });
}

Bitmap Raster::ToBitmap() const {
  Bitmap bitmap(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const Vec4 pixel = Get(x, y);
      // A clear pixel has no colour to divide out, and dividing by its alpha would fail.
      if (pixel.a <= 0) continue;
      const Vec4 straight(Vec3(pixel) / pixel.a, pixel.a);
      // The half makes the cut to whole bytes round instead: 0.5 gives 127.5 + 0.5 = 128.
      bitmap.At(x, size.y - 1 - y) = Pixel(glm::clamp(straight, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return bitmap;
}

Vec4 Raster::Sample(Vec2 point) const {
  // Centres lie at the halves, so x = 2.25 gives corner 1 and part 0.75: a quarter of pixel 1 and
  // three quarters of pixel 2.
  const Vec2 corner = glm::floor(point - 0.5f);
  const Vec2 part = point - 0.5f - corner;
  const glm::ivec2 at(corner);
  return glm::mix(glm::mix(Get(at.x, at.y), Get(at.x + 1, at.y), part.x),
                  glm::mix(Get(at.x, at.y + 1), Get(at.x + 1, at.y + 1), part.x), part.y);
}

void Raster::Draw(const Raster& above, glm::ivec2 corner) {
  const glm::ivec2 end = glm::min(corner + above.size, size);
  for (int y = std::max(corner.y, 0); y < end.y; ++y) {
    for (int x = std::max(corner.x, 0); x < end.x; ++x) {
      const Vec4 pixel = above.Get(x - corner.x, y - corner.y);
      At(x, y) = pixel + At(x, y) * (1 - pixel.a);
    }
  }
}

Raster Raster::FilteredAndTurned(int newWidth, float reach) const {
  Raster turned(glm::ivec2(size.y, newWidth));
  std::vector<float> weights;
  for (int x = 0; x < newWidth; ++x) {
    // The new pixel's centre among the old ones. From 4 pixels to 2 with a reach of 1.6, x = 0
    // gives 0.5, and pixels 0, 1 and 2 weigh 0.6875, 0.6875 and 0.0625.
    const float center = (x + 0.5f) * size.x / newWidth - 0.5f;
    const int first = std::max(static_cast<int>(std::ceil(center - reach)), 0);
    const int last = std::min(static_cast<int>(center + reach), size.x - 1);
    weights.clear();
    float total = 0;
    for (int i = first; i <= last; ++i) total += weights.emplace_back(1 - std::abs(i - center) / reach);
    if (total <= 0) continue;

    for (int y = 0; y < size.y; ++y) {
      const Vec4* source = pixels.data() + static_cast<size_t>(y) * size.x + first;
      Vec4 sum;
      for (const float weight : weights) sum += *source++ * weight;
      // Dividing by the weights in use keeps the borders from fading, where part of the reach
      // falls outside.
      turned.At(y, x) = sum / total;
    }
  }
  return turned;
}

Raster Raster::Resized(glm::ivec2 newSize) const {
  if (newSize == size) return *this;
  // A little narrower than the step between the new pixels, which keeps small pictures sharp.
  const Vec2 reach = glm::max(Vec2(size) / Vec2(newSize) * 0.8f, Vec2(1));
  // The first pass yields size.y by newSize.x, so the second filters the old columns and ends at
  // newSize.
  return FilteredAndTurned(newSize.x, reach.x).FilteredAndTurned(newSize.y, reach.y);
}

Raster Raster::Padded(int margin) const {
  Raster padded(size + 2 * margin);
  padded.Draw(*this, glm::ivec2(margin));
  return padded;
}

Raster Raster::Blurred(float width) const {
  const float reach = 1 + width / 2;
  return FilteredAndTurned(size.x, reach).FilteredAndTurned(size.y, reach);
}

// Each pixel takes the highest alpha found at 33 probes: its own place, 24 on a circle of radius
// `reach` and 8 at half that distance. With no reach just the first remains.
Raster Raster::Silhouette(float reach) const {
  constexpr int directions = 24;
  std::vector<Vec2> probes{Vec2()};
  for (int i = 0; reach > 0 && i < directions; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / directions;
    probes.push_back(Vec2(std::cos(angle), std::sin(angle)) * reach);
    if (i % 3 == 0) probes.push_back(probes.back() / 2.0f);
  }

  // The alpha alone, with a clear margin, so that a probe is the same blend of four neighbours all along a row.
  const int margin = static_cast<int>(reach) + 2;
  const ptrdiff_t stride = size.x + 2 * margin;
  std::vector<float> alphas(stride * (size.y + 2 * margin));
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) alphas[(y + margin) * stride + x + margin] = Get(x, y).a;
  }

  Raster grown(size);
  std::vector<float> most;
  for (int y = 0; y < size.y; ++y) {
    most.assign(size.x, 0);
    float* row = most.data();
    for (const Vec2& probe : probes) {
      // A probe at x = -2.5 has a margin of 4, so it reads from column -3 + 4 = 1 on, with a part
      // of 0.5. The margin keeps such indices from going negative.
      const glm::ivec2 from = glm::ivec2(glm::floor(probe)) + margin;
      const Vec2 part = glm::fract(probe);
      const float* lower = &alphas[(y + from.y) * stride + from.x];
      const float* upper = lower + stride;
      for (int x = 0, width = size.x; x < width; ++x) {
        row[x] = std::max(row[x], glm::mix(glm::mix(lower[x], lower[x + 1], part.x),
                                           glm::mix(upper[x], upper[x + 1], part.x), part.y));
      }
    }
    for (int x = 0; x < size.x; ++x) grown.At(x, y) = Vec4(row[x]);
  }
  return grown;
}

}  // namespace engine
