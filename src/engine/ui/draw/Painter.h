#pragma once

#include "engine/render/Atlas.h"
#include "engine/ui/draw/Batch.h"

namespace engine {

// The first number of an atlas key.
enum class PatchKind { Box, Glyph, Sprite };

// A colour that may change from the bottom of something to its top.
struct Ink {
  Ink(Color color) : bottom(Premultiplied(color)) {}
  Ink(Color bottomColor, Color topColor, const Rect& rect)
      : bottom(Premultiplied(bottomColor)),
        rise((Premultiplied(topColor) - bottom) / std::max(rect.Size().y, 1.0f)),
        bottomY(rect.min.y) {}

  Vec4 At(float y) const { return glm::clamp(bottom + rise * (y - bottomY), 0.0f, 1.0f); }

  Vec4 bottom;
  Vec4 rise;
  float bottomY = 0;
};

// What one graphic draws with, in its own space. Everything is a piece of the atlas, placed, coloured and cut to shape
// here on the processor: so one trivial shader and one draw call serve a whole screen.
class Painter {
 public:
  // Where a canvas goes.
  struct Surface {
    Batch& batch;
    Atlas& atlas;
    float density;  // Texels to a unit.
    bool isScreen;
  };

  // `masks` are planes in the world; what lies on their positive sides is kept.
  Painter(const Surface& surface, const Mat4& toWorld, float opacity, bool greyed, std::span<const Vec4> masks);

  Atlas& GetAtlas() const { return surface.atlas; }
  float Density() const { return surface.density; }
  bool IsOpaque() const { return opacity >= 1; }
  bool IsCutAway(const Rect& rect) const;

  // The nearest corner of a pixel, as long as texels and pixels can be made to match.
  Vec2 Snap(Vec2 point) const;
  Rect Snap(const Rect& rect) const;

  // Painters that keep less: what lies in the direction of `inwards` from the point, or within the rectangle.
  Painter Cut(Vec2 point, Vec2 inwards) const;
  Painter Within(const Rect& rect) const;

  // Stretches those texels of the patch over the rectangle.
  void Draw(const Rect& rect, const Atlas::Patch& patch, const Rect& texels, const Ink& ink) const;
  // The same in three by three cells, of which the corners keep their size as far as there is room.
  struct Slices {
    Vec2 before, after;  // The borders in texels: left and bottom, right and top.
    float density;
    bool withCenter = true;
  };
  void DrawSliced(const Rect& rect, const Atlas::Patch& patch, const Slices& slices, const Ink& ink) const;

 private:
  const Surface& surface;
  Mat4 toWorld;
  float opacity;
  bool greyed;
  bool matchesPixels;
  std::vector<Vec3> cuts;  // Lines: a point stays when x, y and 1 weighed by them come to 0 or more.
};

}  // namespace engine
