// The function button: its tap, its hold, and its long press with the ring that fills.

#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/config/GameDefine.h"
#include "foundation/tools/SdkServices.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/controls/ItemInfoPanel.h"
#include "shopfloor/controls/MQButton.h"
#include "shopfloor/controls/UI_ScreenControl.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;
using GameDefine::p_Control;

namespace {

constexpr float leastShownProgress = 0.1f;
constexpr float drainSeconds = 0.5f;
constexpr int vibration = 25;

bool CarriesBox() { return p_Control->CurrentState() == E_PlayerState::手拿容器; }

bool AimsBoxAtLayer() { return CarriesBox() && p_Control->CarriedBox()->TargetStorage(); }

}  // namespace

// One press never both takes a box and lets it go. Otherwise a long press would throw what it has just picked up, and
// the release of a throw would catch the box again as it flies through the gaze.
void UI_ScreenControl::BindFunctionButton() {
  b_Function->OnDown.Add(this, [this] {
    pressBeganWithBox = CarriesBox();
    pressBeganOnLayer = AimsBoxAtLayer();
  });
  b_Function->OnPressing.Add(this, [this] {
    // A hold that stocks a layer only pauses when the gaze slips off it, or people walk through it.
    if (pressBeganWithBox && (!pressBeganOnLayer || AimsBoxAtLayer())) p_Control->HandleItemRepeating();
  });
  b_Function->OnClick.Add(this, &UI_ScreenControl::OnClickHandleItemFunctionBtn);
  b_Function->OnLongPressProgress.Add(this, &UI_ScreenControl::OnLongPress);
  b_Function->OnLongPress.Add(this, &UI_ScreenControl::OnLongHandleItemFunctionBtn);
  b_Function->OnCancelLongPress.Add(this, [this] { tween::FillTo(*l_Progress, 0, drainSeconds).Eased(Ease::OutCirc); });
  if (const auto card = t_Info->GetComponent<Button>()) card->onClick.Add(this, &UI_ScreenControl::OnClickInfoBtn);
}

void UI_ScreenControl::ShowFunctionButton(bool shown) {
  b_Function->Object().SetActive(shown);
  if (!shown) SetProgress(0);
}

void UI_ScreenControl::SwitchMainFunctionBtnLogo(int id) {
  for (const auto& icon : b_Function->Object().Children()) icon->SetActive(icon->SiblingIndex() == id);
}

void UI_ScreenControl::SetProgress(float fill) {
  tween::Kill(*l_Progress);
  l_Progress->SetFillAmount(fill);
}

void UI_ScreenControl::OnClickHandleItemFunctionBtn() {
  if (pressBeganWithBox == CarriesBox()) p_Control->HandleItem();
  if (l_Progress->FillAmount() == 0) GameTool::PhoneVibrate(vibration);
}

void UI_ScreenControl::OnClickInfoBtn() {
  if (!b_Function->IsActiveAndEnabled() || b_Function->IsPressing()) return;
  pressBeganWithBox = CarriesBox();
  OnClickHandleItemFunctionBtn();
}

bool UI_ScreenControl::CanLongPress() const {
  return onLookItem && !pressBeganWithBox && p_Control->CurrentState() == E_PlayerState::空手;
}

void UI_ScreenControl::OnLongPress(float progress) {
  if (progress > leastShownProgress && CanLongPress()) SetProgress(progress);
}

void UI_ScreenControl::OnLongHandleItemFunctionBtn() {
  if (!CanLongPress()) return;
  SetProgress(0);
  p_Control->LongPressHandleItem();
  GameTool::PhoneVibrate(vibration);
}
