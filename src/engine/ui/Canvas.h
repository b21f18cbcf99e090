#pragma once

#include <vector>

#include "engine/render/Listed.h"

namespace engine {

// The root of a screen that lies over the world. It sizes and scales its own rectangle so that, below it, world
// coordinates are pixels with the origin at the bottom left, and local coordinates are units of the design. What is
// below it is drawn in hierarchy order.
//
//   Canvas: {}                                           1920 x 1080 always fits; the spare direction grows
//   Canvas: {reference: [1280, 720], match: 1, order: 5} as high as the reference (match 0: as wide)
class Canvas final : public Listed<Canvas> {
 public:
  // The active and enabled ones, from the back to the front.
  static std::vector<Handle<Canvas>> Live();

  void Describe(Fields& fields) override;

  // Pixels to a unit.
  float ScaleFactor() const;
  // In units.
  Vec2 Size() const;
  // From pixels to units, with the origin at the centre.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  Vec2 Reference() const { return reference; }
  void SetReference(Vec2 size);
  // From 0, the width decides, to 1, the height does. With none, the whole reference is always on the screen.
  void SetMatch(std::optional<float> widthOrHeight);

 protected:
  void OnCreate() override { Fit(); }
  void OnEnable() override;

 private:
  void OnUpdate() override { Fit(); }
  void Fit();

  Vec2 reference{1920, 1080};
  std::optional<float> match;
  int order = 0;  // Higher is in front; among equals, the one created later.
};

}  // namespace engine
