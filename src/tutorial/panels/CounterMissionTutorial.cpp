/*
 * Waits until the player works the counter or enough checkouts are done, then shows the progress
 * until the goal is reached, plays an animation and moves the tutorial on. Checkouts arrive by
 * event and raise a count that is saved at once; the routine only reads that count at intervals.
 * Both start in OnCreate, so checkouts made before the player reaches the counter count as well.
 */
#include "tutorial/panels/CounterMissionTutorial.h"

#include "engine/motion/Animation.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/PlayerReach.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(CounterMissionTutorial);

namespace {

constexpr std::string_view SAVE_DATA_KEY_NAME = "COUNTER_MISSION_COUNT";
constexpr float refreshSeconds = 0.2f;

}  // namespace

void CounterMissionTutorial::Describe(Fields& fields) {
  NormalTutorialMenu::Describe(fields);
  fields("missionText", missionText);
  fields("needCustomer", needCustomer);
  fields("counter", counter);
}

void CounterMissionTutorial::OnCreate() {
  NormalTutorialMenu::OnCreate();
  counter = GameTool::GetIntWithin(SAVE_DATA_KEY_NAME, counter, reach::customers);
  // Run by CoroutineController rather than by the panel, whose object is switched off when the
  // screen hides.
  CoroutineController::Instance()->StartRoutine(MissionProcess());
  EventDispatcher::AddListener(E_MessageType::顾客结账完毕, this, &CounterMissionTutorial::CountCheckout);
}

void CounterMissionTutorial::CountCheckout() { GameTool::SetInt(SAVE_DATA_KEY_NAME, ++counter); }

void CounterMissionTutorial::ShowCount() const {
  const std::string description = LocalizationManager::Instance()->GetGameString("ui.引导.结账任务.描述");
  // The shown count stops at the goal: 6 checkouts out of 5 needed read 5/5.
  missionText->SetText(description + "\n" + Format("{0}/{1}", std::min(counter, needCustomer), needCustomer));
}

Routine CounterMissionTutorial::MissionProcess() {
  // A hired cashier may do all the serving, and then keeps the player from the counter.
  co_await Until(
      [this] { return GameDefine::p_Control->CurrentState() == E_PlayerState::收银 || counter >= needCustomer; });
  TutorialManager::Instance()->SetTargetMarkOff();
  // ShowCount also runs after the last wait, so the full count is on view before the loop ends.
  for (ShowCount(); counter < needCustomer; ShowCount()) co_await Seconds(refreshSeconds);

  // Listening ends before the key is deleted below, or a later checkout would write it again.
  EventDispatcher::RemoveListener(E_MessageType::顾客结账完毕, this, &CounterMissionTutorial::CountCheckout);
  const Handle<Animation> applause = GetComponent<Animation>();
  applause->Play("Tutorial_Counter_Mission_Complete");
  co_await While([applause] { return applause->IsPlaying(); });
  GameTool::DeleteKey(SAVE_DATA_KEY_NAME);
  // Comes before hiding, because OnUiHide sends the energy badge off only when the tutorial is
  // already past this step.
  EnterNextStep();
  UIManager::Instance()->HideSingleUI(E_UiId::Tutorial);
}
