#pragma once

#include "engine/scene/Component.h"
#include "engine/store/Store.h"

namespace engine {
class Text;
}  // namespace engine

// Tells the player that progress cannot be saved, and why, from the first failed save until one works again. The words
// stay for a few seconds, then only the sign does, and every touch goes through to what lies below.
class SaveNotice : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnUpdate() override;
  void Show(engine::store::Trouble trouble);
  void Shorten();

  engine::Handle<engine::SceneObject> banner;
  engine::Handle<engine::Text> words;
  float wordsSeconds = 8;
  engine::store::Trouble shown = engine::store::Trouble::None;
};
