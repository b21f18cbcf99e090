#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/Touches.h"

namespace test {

// A canvas on which a unit is a pixel, with the given YAML list as its children, shown for long enough to be seen.
class ScreenFixture : public testing::Test {
 protected:
  static constexpr engine::Vec2 middle{960, 540};

  void Show(const std::string& children) {
    engine::platform::SetScreenSize({1920, 1080});
    canvas = Make("Rect: {}\nCanvas: {}\nchildren:\n" + children);
    WaitToBeSeen();
  }

  engine::SceneObject& Named(std::string_view name) const { return *canvas->FindDescendant(name); }

  template <class T>
  T& Get(std::string_view name) const {
    return *Named(name).GetComponent<T>();
  }

  engine::Handle<engine::SceneObject> canvas;
};

}  // namespace test
