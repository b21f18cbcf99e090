#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/ResizeWatcher.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

// Also the index into a vector.
enum LayoutAxis { widthAxis, heightAxis };

// The base of the components that take part in layout. It asks for a rebuild whenever its settings or size change.
class LayoutRule : public Component, public ResizeWatcher {
 public:
  // Sizes its own rectangle; the children have theirs already.
  virtual void Fit(LayoutAxis /*axis*/) {}
  // Places the children; its own size is final.
  virtual void Arrange(LayoutAxis /*axis*/) {}

  void OnFieldsChanged() override { MarkDirty(); }

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnResized() override { MarkDirty(); }

  void MarkDirty() { layout::MarkDirty(Object()); }

  static void SetLength(RectTransform& rect, LayoutAxis axis, float length) {
    Vec2 delta = rect.SizeDelta();
    delta[axis] += length - rect.Size()[axis];
    rect.SetSizeDelta(delta);
  }
};

}  // namespace engine
