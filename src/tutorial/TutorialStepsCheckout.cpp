// Steps 10 and 11: the first customers, who all pay by card.

#include "engine/scene/RectTransform.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "npc/NpcManager.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/checkout/UI_Counter.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/walkthroughs/PosCounterGuide.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using enum E_TutorialState;

namespace {

// Guides the player through serving customers, one card sale at a time. Step 10 leads the player
// to the counter, keeps baskets to one item and teaches the clicking of goods; step 11 adds the
// card machine and is run once per customer. KeepPlayerAtCounter runs beside both as a routine of
// its own, and has to be stopped by whoever started it. The payment method is held at Card until
// step 11 has been left.
constexpr int firstBasketSize = 1;
constexpr int usualBasketSize = 3;
// PlaceArrow adds its clearance of 0.2, so the arrow ends up 0.05 above the counter's origin.
constexpr float aboveCounter = -0.15f;

SettlementManager& Checkout() { return *SettlementManager::instance; }

bool IsAtCounter() { return GameDefine::p_Control->CurrentState() == E_PlayerState::收银; }

bool HasProductsToScan() { return Checkout().SubmittedProductsCount() > 0; }

// Anyone inside or in the queue still counts as a customer to come. With nobody there, an open
// shop with goods on its racks gives false, as someone may yet walk in; closing it or selling the
// last goods gives true.
bool NoCustomerCanCome() {
  if (NpcManager::instance->InShopNpcCount() > 0 || Checkout().QueueLength() > 0) return false;
  return !ShopManager::isOpen || !RackManager::Instance()->HasGoodsInShop();
}

}  // namespace

Routine TutorialManager::HandleHowToUseCashTable() {
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.引导.进入收银");
  // Checkout() dereferences the instance, so nothing below may run before it exists.
  co_await Until([] { return bool(SettlementManager::instance); });
  Checkout().SetSettlementMethod(SettlementManager::Method::Card);
  NpcManager::instance->SetCustomerCanBuyProductsMaxCount(firstBasketSize);
  if (!IsAtCounter()) co_await LeadToCounter();
  CloseAllHightLight();
  UIManager::Instance()->HideSingleUI(E_UiId::Tutorial);

  const RoutineHandle keeping = StartRoutine(KeepPlayerAtCounter());
  co_await HandleClickProductsOnCashTable();
  keeping.Stop();
  SetTutorialStep(结账两次);
  // Raised only after the single-item basket has been cleared.
  NpcManager::instance->SetCustomerCanBuyProductsMaxCount(usualBasketSize);
}

Routine TutorialManager::LeadToCounter() {
  arrowOffsetY = aboveCounter;
  co_await WaitFindTheLookObjByTag("Item_MoneyTable");
  LetPlayerMoveOnTarget(1.5f, Side::PlusZ, 1.5f, true);
  // The walk takes 1.5 seconds and this waits 2.5 + 0.3 = 2.8, so the player has arrived before
  // the button is pointed at.
  co_await SetCamLook(2.5f, 0.3f, false);
  // A hired cashier keeps the player out for days, which cannot be waited for standing still.
  co_await GuideMainFunctionBtn(lookTarget, [] { return IsAtCounter() || Checkout().HasCashier(); });
  // If a cashier ended the guiding, the player is free to move, and this waits for as long as it
  // takes to get to the counter.
  co_await Until(IsAtCounter);
}

// One customer. While the step stays, the driver runs it again for the next.
Routine TutorialManager::HandleCashTowTimes() {
  Checkout().SetSettlementMethod(SettlementManager::Method::Card);
  Checkout().EnableCashTableScreenRgbEffect(true);
  const RoutineHandle keeping = StartRoutine(KeepPlayerAtCounter());
  const RoutineHandle sale = StartRoutine(GuideCardSale());
  // During step 11 an empty shop does not end the wait. Once the step has passed, the run also
  // ends when no further customer can come, as the sale routine would otherwise wait for goods
  // that never arrive.
  co_await Until([&] { return sale.IsDone() || (IsBeyondSomeState(结账两次) && NoCustomerCanCome()); });
  sale.Stop();
  // Has to stop before the buttons are shown, or its next frame could hide them again.
  keeping.Stop();

  ShowCounterButtons(true);
  // Between two runs a cash payment must not begin: it has no keypad to guide.
  if (IsBeyondSomeState(结账两次)) AllowCashAgain();
  Checkout().EnableCashTableScreenRgbEffect(false);
  UIManager::Instance()->HideSingleUI(E_UiId::HUD);
  UIManager::Instance()->ShowUI(E_UiId::HUD);
}

void TutorialManager::AllowCashAgain() {
  // Step 12 calls this without having waited for the instance, hence the check.
  if (SettlementManager::instance) Checkout().SetSettlementMethod(SettlementManager::Method::Random);
}

Routine TutorialManager::GuideCardSale() {
  const auto counterUI = GetUIScript(E_UiId::Counter).As<UI_Counter>();
  const Handle<SceneObject> posMachinePanel = GetUIElement(E_UiId::Counter, "panel.pos")->Object();
  // A run may begin with the goods already scanned and only the payment open. Guiding the clicks
  // would then wait for the next customer and miss this one's payment.
  if (HasProductsToScan()) co_await HandleClickProductsOnCashTable();
  co_await Until([=] { return posMachinePanel->IsActiveInHierarchy() && !counterUI->OnPanelMove(); });

  const Handle<PosCounterGuide> posCounterGuide = posMachinePanel->AddComponent<PosCounterGuide>();
  // Digits already typed would be mixed with the guided amount, so the input starts empty.
  Checkout().ClearPosInput();
  posCounterGuide->StartGuideProcessByFloat(Checkout().GetAllProductsPrice());
  // A cashier who takes over finishes the sale.
  co_await While([=] { return posCounterGuide->OnGuide() && posMachinePanel->IsActiveSelf(); });
  posCounterGuide->Destroy();
  HideMask();
  // Holds the run until the next customer's goods lie on the counter, so that the next run starts
  // with something to click.
  co_await Until(HasProductsToScan);
}

Routine TutorialManager::HandleClickProductsOnCashTable() {
  co_await Until(HasProductsToScan);
  co_await Seconds(0.5);
  for (Handle<SceneObject> onGuideTarget;; co_await NextFrame()) {
    // Read afresh each frame, since every scan changes the list. With goods A and B the mask is
    // aimed at A once, and at B when A has gone.
    const auto products = Checkout().SubmittedProductsList();
    if (!IsAtCounter()) {
      // Forgetting the target makes the mask point at the same product again when the player
      // returns.
      onGuideTarget = nullptr;
      HideMask();
    } else if (products.empty()) {
      co_return HideMask();
    } else if (std::exchange(onGuideTarget, products.front()) != products.front()) {
      EventDispatcher::TriggerEvent(E_MessageType::OnGuideClickObjInWorldSpace, *onGuideTarget);
    }
  }
}

// Never ends by itself, and leaves the buttons as its last frame set them.
Routine TutorialManager::KeepPlayerAtCounter() {
  while (true) {
    ShowCounterButtons(NoCustomerCanCome());
    co_await NextFrame();
  }
}

void TutorialManager::ShowCounterButtons(bool shown) {
  for (const char* id : {"btn.shop", "btn.exit"}) {
    if (const auto button = GetUIElement(E_UiId::Counter, id)) button->Object().SetActive(shown);
  }
}
