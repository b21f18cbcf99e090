// The checkout's set-up, its queue and the out-of-goods notice. A sale is in SettlementManagerScanning.cpp and
// SettlementManagerPayment.cpp.

#include "shopfloor/checkout/SettlementManager.h"

#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/UnlockData.h"
#include "npc/NpcManager.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/checkout/LaidChange.h"
#include "shopfloor/checkout/MoneyTable.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

namespace {

constexpr int basicSpots = 2;
constexpr int spotsPerLevel = 2;

void OpenGoodsPage() {
  UIManager::Instance()->ShowUI(E_UiId::Shop);
  EventDispatcher::TriggerEvent(E_MessageType::SwitchShopPage, 0);
}

}  // namespace

void SettlementManager::Initialization() {
  using namespace GameTool;
  firstTimeDoThis = TimeManager::Instance()->FirstTimeEnterGameToday();
  if (const auto spots = FindTheChild(Object(), "排队位置")) rankPosList = spots->Children();

  Handle<SceneObject> cashParent;
  // The search stops at the first part that is missing. This object then does not become the
  // instance, and an earlier one stays in place.
  const bool isComplete = !rankPosList.empty() && TryFindTheChild(Object(), "购物篮", basketPrefab) &&
                          TryFindTheChild(Object(), "购物袋", bagPrefab) &&
                          TryFindTheChild(Object(), "找零货币位置", cashParent) &&
                          TryFindTheChildComponent(Object(), "收银台", cashTable);
  if (!isComplete) return LogError("柜台管理：初始化失败");

  change = cashParent->GetOrAddComponent<LaidChange>();
  // A second checkout replaces the first and destroys it. Running this again on the same object
  // leaves it alone.
  if (instance && instance != *this) instance->Destroy();
  instance = this;
}

bool SettlementManager::TryGetRankPosTF(ICheckoutCustomer& npc, int& queueIndex, Handle<SceneObject>& targetPosTf) {
  // Destroyed customers go first, so that the index counts only those who still stand in line.
  ForgetDestroyedCustomers();
  // For a newcomer the search ends at the list's size, which is just the index it gets when it is
  // appended below.
  queueIndex = static_cast<int>(std::ranges::find(cashNpcList, Handle(npc)) - cashNpcList.begin());
  if (queueIndex == std::ssize(cashNpcList)) EnterCashNpcQueList(npc);

  // At level 1 there are 2 + 1 * 2 = 4 spots, for indexes 0 to 3, or fewer if the scene has fewer
  // places. A customer without a spot stays in the queue and can ask again once it has moved up.
  const bool hasSpot = queueIndex < basicSpots + counterLevel * spotsPerLevel && queueIndex < std::ssize(rankPosList);
  targetPosTf = hasSpot ? rankPosList[queueIndex] : nullptr;
  return hasSpot;
}

void SettlementManager::EnterCashNpcQueList(Handle<ICheckoutCustomer> npc) {
  // Read at each joining, so an upgrade adds spots only from the next customer on.
  counterLevel = UnlockData::LevelOnThisTime(LicenseKind::moneytable);
  if (!npc) return GameTool::LogError("商店管理：需要进入队列的npc脚本 null");
  cashNpcList.push_back(npc);
}

void SettlementManager::RemoveFromCashList(ICheckoutCustomer& npc) {
  const Handle leaver(npc);
  // Someone who is not in the queue is passed over silently, while one who is in it but not at its
  // head is logged and stays.
  if (std::ranges::count(cashNpcList, leaver) == 0) return;
  if (HeadCustomer() != leaver) {
    return GameTool::LogError("尝试移除非队首NPC: " + leaver.As<Component>()->Object().Name());
  }
  // HeadCustomer has just dropped the destroyed ones, so the first entry is surely the one who
  // leaves.
  cashNpcList.erase(cashNpcList.begin());
  CheckNeedGuidePlayer2ShopUI();
}

void SettlementManager::LetTheNextGoFirst(ICheckoutCustomer& npc) {
  ForgetDestroyedCustomers();
  // Only the first two change places: A, B, C becomes B, A, C. A head with nobody behind it stays
  // where it is.
  if (cashNpcList.size() >= 2 && cashNpcList.front() == Handle(npc)) std::swap(cashNpcList[0], cashNpcList[1]);
}

int SettlementManager::QueueLength() const {
  // A const method cannot clear the list, so destroyed customers are left out of the count
  // instead.
  return static_cast<int>(std::ranges::count_if(cashNpcList, &Handle<ICheckoutCustomer>::Get));
}

void SettlementManager::ForgetDestroyedCustomers() { std::erase_if(cashNpcList, std::logical_not()); }

Handle<ICheckoutCustomer> SettlementManager::HeadCustomer() {
  ForgetDestroyedCustomers();
  return cashNpcList.empty() ? nullptr : cashNpcList.front();
}

void SettlementManager::SetCustomerSettleState(int state) {
  // The head may have been destroyed in the middle of a sale; then there is nobody to tell.
  if (const auto head = HeadCustomer()) head->SwitchSettlementState(state);
}

void SettlementManager::SetCustomerReactionAni(float state) {
  if (const auto head = HeadCustomer()) head->PlayReactionAni(state);
}

SceneObject& SettlementManager::GetBasketPrefab() const { return basketPrefab->Instantiate(); }

SceneObject& SettlementManager::GetBagPrefab() const { return bagPrefab->Instantiate(); }

void SettlementManager::PlayNpcAnnoyanceAudio() const { cashTable->PlayAudio(); }

SceneObject& SettlementManager::TableTransform() const { return cashTable->LookTransform(); }

void SettlementManager::SetTableNavDoorState(int state) { cashTable->SetNavDoorState(state); }

void SettlementManager::EnableCashTableScreenRgbEffect(bool on) { cashTable->EnableCashTableScreenRgbEffect(on); }

void SettlementManager::CheckNeedGuidePlayer2ShopUI() {
  // A manager that does not exist counts as no shoppers here, and as no goods in the next line.
  const bool hasShoppers = NpcManager::instance && NpcManager::instance->InShopNpcCount() != 0;
  const bool hasGoods = RackManager::Instance() && RackManager::Instance()->HasGoodsInShop();
  if (QueueLength() > 0 || hasShoppers || hasGoods) return;

  UIManager::Instance()->ShowUI(E_UiId::Notice);
  // With boxes in stock the notice leads to one of them, to be unpacked; without any it leads to
  // the shop page, to order more.
  if (BoxManager::Instance()->BoxCount() > 0) {
    EventDispatcher::TriggerEvent(E_MessageType::SetNoticeInfo, "ui.通知.商店没货了.上货",
                                  Callback<>(this, &SettlementManager::Guide2TakeGoodsBox));
  } else {
    EventDispatcher::TriggerEvent(E_MessageType::SetNoticeInfo, "ui.通知.商店没货了.去进货",
                                  Callback<>(&OpenGoodsPage));
  }
}

void SettlementManager::Guide2TakeGoodsBox() {
  // The walk to the box is started from the callback, so it waits for the player to be out of
  // serving mode.
  GameDefine::p_Control->QuitMakeMoneyMode(
      [] { CoroutineController::Instance()->StartRoutine(TutorialManager::Instance()->LetPlayer2TheBox(false)); });
}
