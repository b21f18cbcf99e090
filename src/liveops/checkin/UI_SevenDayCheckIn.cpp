/*
 * Shows the state of the check-in series on a row of cells and passes the button's tap on to the
 * activity. UIInit looks up the activity first, because the button's visibility and the darkened
 * cells are read from it. A tap then signs the day, darkens that day's cell with an animation and
 * takes the button away.
 */
#include "liveops/checkin/UI_SevenDayCheckIn.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/checkin/SevenDayCheckIn.h"

using namespace engine;

ENGINE_COMPONENT(UI_SevenDayCheckIn);

namespace {

constexpr float signedShade = 0.5f;
constexpr float darkenSeconds = 0.8f;

}  // namespace

void UI_SevenDayCheckIn::UIInit() {
  if (!ActivityMgr::Instance()->TryGetActivity(E_ActivityId::SevenDayCheckIn, activityInstance)) {
    return UILog("活动控制脚本获取失败，此ui不应该被唤醒", LogLevel::Error);
  }
  cellRoot = FindObject("countian");
  if (!cellRoot) return UILog("签到格子获取失败，检查节点名称", LogLevel::Error);
  checkInBtn = Find<Button>("get.btn");
  const auto backBtn = Find<Button>("back.btn");
  if (!checkInBtn || !backBtn) return UILog("签到按钮 / 关闭按钮 获取失败，检查节点名称", LogLevel::Error);

  checkInBtn->onClick.Add(this, &UI_SevenDayCheckIn::OnCheckInBtnClick);
  checkInBtn->Object().SetActive(activityInstance->CanCheckIn());
  backBtn->onClick.Add(this, &UI_SevenDayCheckIn::HideThis);
  UpdateHasCheckInInfo();
  BaseUI::UIInit();
}

void UI_SevenDayCheckIn::UpdateHasCheckInInfo() const {
  // Stops at the cells that exist: 7 signed days over 5 cells darken 5.
  const int signedCells = std::min(activityInstance->HasCheckDay(), cellRoot->ChildCount());
  for (int i = 0; i < signedCells; ++i) SetCellDarkEnable(cellRoot->Child(i), false, false);
}

void UI_SevenDayCheckIn::SetCellDarkEnable(const SceneObject& cell, bool enable, bool needAni) {
  const float shade = enable ? 1 : signedShade;
  const Color color{shade, shade, shade, 1};
  // Inactive images are searched as well, or a tick that is switched off would be missed and the
  // last visible picture taken for it.
  const Handle<Graphic> tick = cell.GetComponentsInChildren<Image>(Search::IncludeInactive).back();
  for (const Handle<Graphic> graphic : cell.GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
    if (graphic == tick) continue;
    if (needAni) {
      tween::ColorTo(*graphic, color, darkenSeconds).Eased(Ease::OutQuint);
    } else {
      graphic->SetColor(color);
    }
  }
  tick->Object().SetActive(!enable);
}

void UI_SevenDayCheckIn::OnCheckInBtnClick() {
  activityInstance->Sign();
  // Read after Sign, which may have raised it. Cells count from 0 and days from 1, so day 3
  // darkens cell 2, and day 0 has no cell.
  const int day = activityInstance->HasCheckDay();
  if (day >= 1 && day <= cellRoot->ChildCount()) SetCellDarkEnable(cellRoot->Child(day - 1), false, true);
  checkInBtn->Object().SetActive(false);
}
