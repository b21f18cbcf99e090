/*
 * Shows the panel that belongs to the current tutorial step and judges at short intervals whether
 * its tip box may stay. The step is looked up only in ShowUI, so a new step needs the screen to be
 * shown again. Each judgement switches the panel on, hides or shows its tip and sets the height of
 * the tips' parent; HideUI ends the judging before it lets go of the panel.
 */
#include "tutorial/panels/UI_Tutorial.h"

#include "engine/motion/Tween.h"
#include "engine/scene/RectTransform.h"
#include "foundation/config/GameDefine.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/panels/NormalTutorialMenu.h"

using namespace engine;

ENGINE_COMPONENT(UI_Tutorial);

namespace {

constexpr char judging[] = "JudgeShowTips";
constexpr float judgeSeconds = 0.3f;

}  // namespace

void UI_Tutorial::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("tips", tips);
  fields("tipsHeightInShopMenu", tipsHeightInShopMenu);
}

void UI_Tutorial::UIInit() {
  // Panels that start out inactive have to be found too, or their steps would show nothing.
  allMenu = Object().GetComponentsInChildren<NormalTutorialMenu>(Search::IncludeInactive);
  for (const auto& menu : allMenu) menu->Object().SetActive(false);
  BaseUI::UIInit();
}

void UI_Tutorial::ShowUI() {
  BaseUI::ShowUI();
  Object().SetAsFirstSibling();
  const E_TutorialState step = TutorialManager::Instance()->TutorialStep();
  const auto found = std::ranges::find(allMenu, step, &NormalTutorialMenu::ShowInTutorialState);
  // A step without a panel leaves this null, and JudgeShowTips then does nothing.
  onShowMenu = found != allMenu.end() ? *found : nullptr;
  // Judged at once, as the first repeated call comes only after judgeSeconds.
  JudgeShowTips();
  CallRepeatedly(judging, judgeSeconds, judgeSeconds, &UI_Tutorial::JudgeShowTips);
}

void UI_Tutorial::HideUI() {
  CancelCalls(judging);
  // Emptied before OnUiHide runs, so that whatever its events set off finds no panel here.
  if (const auto menu = std::exchange(onShowMenu, nullptr)) {
    menu->OnUiHide();
    menu->Object().SetActive(false);
  }
  BaseUI::HideUI();
}

void UI_Tutorial::JudgeShowTips() {
  if (!onShowMenu) return;
  onShowMenu->Object().SetActive(true);
  IsTipInTheWay() ? onShowMenu->HideTheTips() : onShowMenu->ShowTheTips();

  const float height = TimeManager::Instance()->IsPause() ? tipsHeightInShopMenu : 0;
  // The move lasts as long as the gap between two judgements, and none starts when the height is
  // already right.
  if (tips->AnchoredPosition().y != height) tween::MoveAnchoredTo(*tips, tween::Axis::Y, height, judgeSeconds);
}

bool UI_Tutorial::IsTipInTheWay() const {
  const TimeManager& clock = *TimeManager::Instance();
  // Some steps have no other guidance in the computer, so there the time of day does not count.
  if (clock.IsPause()) return onShowMenu->NeedHideOnShopMenu();

  const PBehaviour& player = *GameDefine::p_Control;
  // At the counter the tip gives way, except while the player is in the state of checking
  // products.
  if (player.CurrentState() == E_PlayerState::收银 && !player.OnCheckProductsState()) return true;
  // The HUD's banner stands in the same place, and says how to open the shop or begin the next day.
  return TutorialManager::Instance()->IsBeyondSomeState(E_TutorialState::引导开店) && !clock.IsDaylight();
}
