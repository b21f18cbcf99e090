#pragma once

#include "shopfloor/items/BaseItem.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

// A present with a changing display of goods. For a video it sends a box of random goods, then rests for some minutes
// and counts them down on its label. The rest is not saved.
class FreeGiftBox : public BaseItem {
 public:
  void Describe(engine::Fields& fields) override;

  void OnHandleByPlayer(PBehaviour& player) override;
  void OnLongPressHandleByPlayer(PBehaviour& player) override { OnHandleByPlayer(player); }
  void LightUp() override;
  void LightDown() override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void OnUpdate() override;
  bool IsResting() const { return sleepTimeCount > 0; }
  void GiveGift();
  engine::Routine CycleDisplay();

  std::vector<engine::Handle<engine::SceneObject>> allNeedShowModel;
  engine::Handle<engine::Animation> onShowAni;
  bool aniHasPlay = false;  // During this gaze.
  engine::Handle<engine::Text> labelName;
  std::string defaultLabelName;
  float sleepTimeCount = -1;
};
