#pragma once

#include "engine/render/Listed.h"

namespace engine {

// The root of texts and images that stand in the world: a price tag, a sign, the register's display. It is read from
// its -z side, is hidden by what stands before it, takes no light and no touches, and does no work until it is drawn.
// Design it in units like a screen's, keep the content within its rectangle, and scale the object down to size:
//
//   name: PriceTag
//   scale: 0.001
//   Rect: {at: [0, 0.4], size: [240, 100]}
//   WorldCanvas: {range: 8}
//   Image: {color: $cream, radius: 16}
//   children: [{Rect: {anchor: fill}, Text: {text: "$$1.50", size: 64}}]
class WorldCanvas final : public Listed<WorldCanvas> {
 public:
  void Describe(Fields& fields) override;

  float range = 40;   // It is not drawn from farther away.
  float density = 1;  // Texels to a unit; more for what is seen from very near.
};

}  // namespace engine
