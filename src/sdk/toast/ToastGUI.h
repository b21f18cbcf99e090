#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Vemlo {

// The SDK's own toast: one line on a dark band across the middle of the screen, above everything else. It is laid out
// in pixels, lets touches through, and keeps real time, so it also ends while the game is paused.
class ToastGUI final : public engine::Component {
 public:
  static ToastGUI& Instance();

  void Describe(engine::Fields& fields) override;

  // Replaces the one on the screen. Answers the new toast's id; the first is 1.
  int ShowToast(const std::string& content, float duration);
  bool IsPlaying() const { return Object().IsActiveSelf(); }

 private:
  void OnUpdate() override;
  void LayOut();

  engine::Handle<engine::SceneObject> band;
  engine::Handle<engine::Text> label;

  int popUpId = 0;
  float secondsLeft = 0;
  engine::Vec2 laidOutFor;  // The screen's size.
};

}  // namespace Vemlo
