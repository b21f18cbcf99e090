// Pointing at the elements of screens, through the guide mask.

#include "engine/scene/RectTransform.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "shopfloor/items/BaseItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using GameDefine::p_Control;

namespace {

// Finds screen elements by id and points the guide mask at them by raising an event. GetUIElement
// looks an element up and remembers it, WaitForElement repeats that until the screen has built it,
// and GuideUIElement then aims the mask. The two guiding loops watch the player's gaze or state,
// aim again only when it changes, and take the mask down once their goal is reached.
constexpr float retrySeconds = 0.1f;
constexpr float shopPollSeconds = 0.5f;

// What is seen may be the target or a part inside it. Seeing nothing, or having lost the target,
// counts as not gazing.
bool IsGazingAt(Handle<SceneObject> target) {
  const auto seen = p_Control->OnLook().As<Component>();
  return seen && target && seen->Object().IsWithin(*target);
}

}  // namespace

Handle<BaseUI> TutorialManager::GetUIScript(E_UiId uiId) {
  const auto screen = UIManager::Instance()->TryGetUIScript(uiId);
  if (!screen) GameTool::LogError("教程管理：获取UI脚本失败，请检查UI ID是否正确");
  return screen;
}

Handle<RectTransform> TutorialManager::GetUIElement(E_UiId uiId, std::string_view uiElementId) {
  // The key holds the screen too, because "btn.shop" exists on both ScreenControl and Counter. A
  // failed lookup leaves an empty entry, which the next call tries to fill again.
  Handle<RectTransform>& element = hasGetUIElement[fmt::format("{}-{}", uiElementId, EnumName(uiId))];
  if (element) return element;
  if (const auto screen = GetUIScript(uiId)) element = screen->GetElementRTByID(uiElementId);
  if (!element) GameTool::LogError("教程管理：获取UI元素失败，请检查UI ID是否正确");
  return element;
}

// The id is a string held by value, since the coroutine goes on using it after the caller's
// expression has ended.
Routine TutorialManager::WaitForElement(E_UiId uiId, std::string uiElementId) {
  while (!GetUIElement(uiId, uiElementId)) co_await Seconds(retrySeconds);
}

bool TutorialManager::IsElementShown(E_UiId uiId, std::string_view uiElementId) {
  const auto element = GetUIElement(uiId, uiElementId);
  return element && element->Object().IsActiveInHierarchy();
}

void TutorialManager::GuideUIElement(E_UiId handleUIID, std::string_view uiElementID, E_GuideType guideType) {
  // An element that cannot be found leaves the mask as it was, so callers wait for the element
  // first where its screen may still be loading.
  if (const auto element = GetUIElement(handleUIID, uiElementID)) {
    EventDispatcher::TriggerEvent(E_MessageType::OnGuideUI, *element, guideType);
  }
}

void TutorialManager::HideMask() { UIManager::Instance()->HideSingleUI(E_UiId::GuideMask); }

bool TutorialManager::IsShown(E_UiId uiId) { return UIManager::Instance()->SomeUIOnShow(uiId); }

// The button works on whatever is under the gaze. Were the player held while that is something else, or nothing, there
// would be no way on.
Routine TutorialManager::GuideMainFunctionBtn(Handle<SceneObject> target, std::function<bool()> isDone) {
  co_await WaitForElement(E_UiId::ScreenControl, "btn.handle");
  while (!isDone()) {
    const bool onTarget = IsGazingAt(target);
    p_Control->SetCanMove(true);
    onTarget ? GuideUIElement(E_UiId::ScreenControl, "btn.handle", handAndCircle) : HideMask();
    // Wakes only when the gaze moves onto or off the target, or when the goal is reached, so the
    // mask is not aimed anew each frame.
    co_await Until([&] { return isDone() || IsGazingAt(target) != onTarget; });
  }
  HideMask();
  p_Control->SetCanMove(true);
}

Routine TutorialManager::Guide2Shop(bool isForce) {
  // Forced, each screen adds its own hole, and what was added stays: of two holes the circle wins.
  E_GuideType guideType = E_GuideType::Hand;
  // The starting value makes the first pass count as a change, so the button is pointed at
  // immediately. A player who is in this very state gets no pointer until the state changes.
  E_PlayerState guidedState = E_PlayerState::手拿容器;
  while (!IsShown(E_UiId::Shop)) {
    if (const E_PlayerState state = p_Control->CurrentState(); std::exchange(guidedState, state) != state) {
      const bool walks = state == E_PlayerState::空手;
      if (isForce && walks) guideType = guideType | E_GuideType::CircleMask;
      if (isForce && state == E_PlayerState::收银) guideType = guideType | E_GuideType::RectMask;
      // Every state other than 空手 is sent to the counter's button.
      const E_UiId screen = walks ? E_UiId::ScreenControl : E_UiId::Counter;
      co_await WaitForElement(screen, "btn.shop");
      GuideUIElement(screen, "btn.shop", guideType);
    }
    co_await Seconds(shopPollSeconds);
  }
  HideMask();
}
