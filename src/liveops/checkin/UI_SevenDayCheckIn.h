#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Button;
}

class SevenDayCheckIn;

// The seven gifts, with those that were taken darkened and ticked. It is filled in only once, because within a run
// nothing but its own button changes them.
class UI_SevenDayCheckIn : public BaseUI {
 public:
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::SevenDayCheckIn); }
  void UIInit() override;

 private:
  void UpdateHasCheckInInfo() const;
  // A cell's texts and images are all white to begin with, and its last image is the tick.
  static void SetCellDarkEnable(const engine::SceneObject& cell, bool enable, bool needAni);
  void OnCheckInBtnClick();

  engine::Handle<SevenDayCheckIn> activityInstance;
  engine::Handle<engine::SceneObject> cellRoot;
  engine::Handle<engine::Button> checkInBtn;
};
