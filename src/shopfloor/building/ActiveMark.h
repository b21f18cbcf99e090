#pragma once

#include <array>

#include "shopfloor/items/BaseItem.h"

// The open/closed sign at the door. Opening it starts the day, and closing time turns it back. Its first child shows
// while the shop is open, its second while it is closed; its name is what a tap would do.
class ActiveMark : public BaseItem {
 public:
  static constexpr std::string_view SAVE_STATE_DATA_KEY_NAME = "SHOP_OPEN_DOOR_STATE";

  // Once the day is over it stays closed.
  void SwitchActiveState(bool open);

  void OnHandleByPlayer(PBehaviour& player) override;
  void LightUp() override { SetLight(true); }
  void LightDown() override;

 protected:
  void OnCreate() override {}
  void OnStart() override;

 private:
  struct MarkObject {
    std::string name;
    engine::Handle<engine::SceneObject> gameObject;
    engine::Handle<engine::Outline> outline;
  };

  void MarkObjectInit();
  void FitCollider();
  void SetMarkName(const std::string& name, int index);
  void ShowName();
  void SetLight(bool on) const;

  std::array<MarkObject, 2> marks;
  bool firstTimeDoThis_Open = false;  // The next opening is reported.
  bool firstTimeDoThis_Close = false;
};
