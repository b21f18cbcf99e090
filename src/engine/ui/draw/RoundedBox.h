#pragma once

#include "engine/ui/draw/Painter.h"

namespace engine {

// A rectangle with round corners: filled, as a frame, or blurred. Its corners are drawn once into the atlas at their
// size on the screen, and the rest is stretched from them.
struct RoundedBox {
  enum class Part {
    Whole,
    Rim,      // Without the middle, for what something else will cover.
    Outside,  // Everything else, as far as the painter reaches.
  };

  // With the same centres of the corners.
  RoundedBox Grown(float by) const;

  void Paint(const Painter& painter, const Ink& ink, Part part = Part::Whole) const;

  Rect rect;
  Vec4 radius;       // Clockwise from the top left.
  float border = 0;  // Above 0, only a frame of this width.
  float blur = 0;    // The width of a soft edge, half of which lies outside.
};

}  // namespace engine
