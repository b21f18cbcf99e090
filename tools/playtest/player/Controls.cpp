#include "playtest/player/Controls.h"

#include "foundation/config/GameDefine.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "shopfloor/controls/MQButton.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/player/PMoveAndView.h"
#include "ui/framework/UIManager.h"

namespace playtest {

using namespace engine;

PBehaviour& Player() { return *GameDefine::p_Control; }

PMoveAndView& Legs() { return *Player().GetComponent<PMoveAndView>(); }

SceneObject& ObjectOf(Control control) {
  constexpr std::array names = {"Left_Joystick", "视角移动区域", "主要功能按钮", "跳跃按钮", "箱子开关",
                                "shop.btn",      "放置模式",     "左.btn",       "右.btn",   "取消.btn"};
  const Handle<BaseUI> screen = UIManager::Instance()->TryGetUIScript(E_UiId::ScreenControl);
  return *screen->Object().FindDescendant(names.at(static_cast<size_t>(control)));
}

bool IsShown(Control control) { return ObjectOf(control).IsActiveInHierarchy(); }

bool HasControls() { return GameDefine::p_Control && Player().CanMove() && ReachablePoint(ObjectOf(Control::Jump)); }

void DealWithWhatIsInTheWay() {
  // A screen may open over the one that is being dealt with, as a gift over the price screen, and is dealt with first;
  // but no deeper, or something that is never done would call itself for ever.
  constexpr int deepest = 2;
  static int depth = 0;
  if (!whileControlsAreAway || depth == deepest) return;
  ++depth;
  try {
    whileControlsAreAway();
  } catch (...) {
    --depth;
    throw;
  }
  --depth;
}

void WaitForControls() {
  WaitUntil("the controls to be free", [] {
    if (!HasControls()) DealWithWhatIsInTheWay();
    return HasControls();
  });
}

void Tap(Control control) { Tap(ObjectOf(control)); }

void HoldFunctionUntil(std::string_view what, const std::function<bool()>& condition, float mostSeconds) {
  const Finger thumb(Reach(ObjectOf(Control::Function)));
  WaitUntil(what, condition, mostSeconds);
}

void LongPressFunction() {
  SceneObject& button = ObjectOf(Control::Function);
  const Finger thumb(Reach(button));
  Wait(button.GetComponent<MQButton>()->LongPressTime);
  Step(2);
}

}  // namespace playtest
