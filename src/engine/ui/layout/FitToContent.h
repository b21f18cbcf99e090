#pragma once

#include <limits>

#include "engine/ui/layout/LayoutRule.h"

namespace engine {

class Text;

// Sizes a rectangle to the layout group or the text on the same object. It grows away from its pivot.
//
//   FitToContent: {height: true}
//   FitToContent: {width: true, height: true, minWidth: 200, maxWidth: 900}    a text wraps beyond maxWidth
class FitToContent final : public LayoutRule {
 public:
  void Describe(Fields& fields) override;
  void Fit(LayoutAxis axis) override;

 private:
  void OnLateUpdate() override;
  float ContentLength(LayoutAxis axis) const;

  bool fits[2] = {};
  Vec2 least;
  Vec2 most{std::numeric_limits<float>::max()};

  Handle<Text> text;
  Vec2 measured;
};

}  // namespace engine
