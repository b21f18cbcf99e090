/*
 * Runs a shopper as a state machine from the door to the racks, into the queue and out again.
 * OnUpdate acts only while the body stands still: a method starts a walk and sets the next state,
 * and that state gets its turn when the walk has ended. Taking goods is a routine, which holds a
 * state that OnUpdate ignores until the routine moves it on. What was taken gathers in onBuyGoods,
 * and whether that is empty decides between queueing and leaving. Initialization has to come
 * first, as the other steps reach the body through myBrain.
 */
#include "npc/customers/Npc_Customer.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/text/Format.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "npc/NpcManager.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonAnimation.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"

using namespace engine;
using namespace PersonAnimation;

namespace {

// Counted over the whole visit, since retryBuyCount is not set back after a success: three
// failures, in a row or not, end the choosing.
constexpr int mostFailedTakes = 3;
constexpr float rackStoppingDistance = 0.5f;
// Further than this from the layer's standing point, a customer whose walk there has ended could not get there.
constexpr float withinReach = 1;
constexpr float failedTakeSeconds = 0.3f;
// The pick clip has three beats: reach out, bring to the basket, straighten up.
constexpr float pickBeat = 0.8f;
constexpr float grabSeconds = 0.1f;

}  // namespace

void Npc_Customer::Describe(Fields& fields) { fields("GetPayMentObj", this, &Npc_Customer::GetPayMentObj); }

void Npc_Customer::Initialization(Npc_Behaviour& behaviour) {
  myBrain = behaviour;
  myHandL = GameTool::FindTheChild(Object(), "Hand.L");
  myHandR = GameTool::FindTheChild(Object(), "Hand.R");
}

const std::string& Npc_Customer::ID() const { return myBrain->ID(); }

void Npc_Customer::OnUpdate() {
  if (!ShopManager::instance) return;
  // Relies on the order of the enum. The two payment states lie above 离开店铺 and skip the test, and
  // so does a customer already leaving, which would otherwise be sent off again each frame.
  if (myState < 离开店铺 && !HasReasonToStay()) NeedLeave(true);
  if (myBrain->OnNavMove()) return;

  switch (myState) {
    case 准备入店: return EnterTheShop();
    case 抉择选购商品: return DoINeedGoods();
    // The routine's first step is to change the state. If it stayed at 正在货架前, each standing frame
    // would start one more routine.
    case 正在货架前: StartRoutine(TakeGoodsProcess()); return;
    case 游荡: return Wandering();
    case 去排队:
    case 排队闲聊: return InQueue();
    case 开始结算: StartRoutine(FaceToCounterProcess()); return;
    case 离开店铺: return OnLeaveOfTheShop();
    default:  // A routine is in charge.
      return;
  }
}

// A customer with nothing in the basket turns back when the shop closes or sells out; one that
// holds a single item still goes on to pay.
bool Npc_Customer::HasReasonToStay() const {
  // A take that has begun is seen through: it may yet put goods in the basket.
  if (!onBuyGoods.empty() || myState == 正在取货) return true;
  return ShopManager::isOpen && RackManager::Instance()->HasGoodsInShop();
}

bool Npc_Customer::IsNear(Vec3 place, float distance) const {
  return glm::length((Object().Position() - place) * onTheLevel) <= distance;
}

void Npc_Customer::EnterTheShop() {
  GetBasketModel();
  // The next state is set while the walk is only beginning. OnUpdate holds it back until the body
  // stands, so DoINeedGoods first runs at the door.
  myBrain->NavigateTo(ShopManager::instance->DoorPosRandomRange());
  myState = 抉择选购商品;
}

// Makes basket and bag together, so a test of basket answers for both. BasketFilling reaches into
// the basket and may be called only after this.
void Npc_Customer::GetBasketModel() {
  basket = SettlementManager::instance->GetBasketPrefab();
  bag = SettlementManager::instance->GetBagPrefab();
  for (const Handle<SceneObject>& carried : {basket, bag}) {
    GameTool::AddChildToParent(*myHandL, *carried);
    carried->SetActive(false);
  }
  BasketFilling().SetActive(false);
}

void Npc_Customer::ShowBasket() {
  basket->SetActive(true);
  myBrain->AniCtrl().SetFloat(walkType, withBasket);
}

void Npc_Customer::DoINeedGoods() {
  myBrain->AniCtrl().SetFloat(walkStyleType, browsing);
  // needBuyCount starts at -1 and is drawn from 1 upwards, so the sound and the draw come once for
  // each customer.
  if (const bool hasJustReachedDoor = needBuyCount <= 0; hasJustReachedDoor) {
    AudioManager::Instance()->PlayFXAudio("顾客进店");
    needBuyCount = random::IntBetween(1, NpcManager::instance->CustomerCanBuyProductsMaxCount());
  }

  // Counts pieces, not visits to racks. One take may bring several, so the total can pass
  // needBuyCount: with 4 wanted and 3 held, the next take may still bring more than one.
  if (std::ssize(onBuyGoods) < needBuyCount && retryBuyCount < mostFailedTakes) {
    rl_TargetRack = RackManager::Instance()->GetRandomRackLayout(rl_TargetRack);
    if (rl_TargetRack) {
      myBrain->NavCtrl()->stoppingDistance = rackStoppingDistance;
      myBrain->NavigateTo(rl_TargetRack->StandingPos());
      myBrain->NpcLog(
          Format("打算去[{0}]的[{1}货架]拿取货物", rl_TargetRack->Rack().RackName(), rl_TargetRack->Object().Name()));
      myState = 正在货架前;
      return;
    }
  }

  // Too few goods are enough for the queue: after three failed takes, 2 pieces out of 4 wanted are
  // paid for. Only an empty basket leads straight out.
  if (onBuyGoods.empty()) return NeedLeave(true);
  myBrain->AniCtrl().SetFloat(walkStyleType, purposeful);
  myState = 去排队;
  SaveCustomerData();
}

Routine Npc_Customer::TakeGoodsProcess() {
  myState = 正在取货;
  ShowBasket();
  // The handle may have emptied during the walk, so it is tested here and again in
  // TakeFromTargetRack.
  if (rl_TargetRack) myBrain->RoteFaceTarget(rl_TargetRack->Object());
  co_await While([this] { return myBrain->OnRotating(); });

  const std::vector<Handle<ProductItem>> taken = TakeFromTargetRack();
  if (taken.empty()) {
    ++retryBuyCount;
    co_await Seconds(failedTakeSeconds);
    myState = 抉择选购商品;
    co_return;
  }

  // Held and recorded before the clip plays, so the record already has the goods during the three
  // beats of 0.8 seconds.
  onBuyGoods.insert(onBuyGoods.end(), taken.begin(), taken.end());
  SaveCustomerData();
  myBrain->AniCtrl().SetFloat(pickType, rl_TargetRack->PickType());
  myBrain->AniCtrl().SetTrigger(pickTrigger);
  co_await Seconds(pickBeat);

  // Goes through the new goods only; those from earlier racks are already hidden in the basket.
  for (const Handle<ProductItem>& product : taken) {
    SceneObject& goods = product->Object();
    tween::Kill(goods);  // It may still be hopping onto the layer.
    goods.SetParent(myHandR);
    tween::MoveLocalTo(goods, {}, grabSeconds);
    tween::TurnLocalTo(goods, FromEuler({0, 0, 90}), grabSeconds);
  }
  co_await Seconds(pickBeat);

  for (const Handle<ProductItem>& product : taken) {
    product->Object().SetActive(false);
    GameTool::AddChildToParent(*basket, product->Object());
  }
  BasketFilling().SetActive(true);
  co_await Seconds(pickBeat);
  myState = 抉择选购商品;
}

// Nothing, when the layer could not be reached, has run out or holds what is in the basket already.
std::vector<Handle<ProductItem>> Npc_Customer::TakeFromTargetRack() {
  if (!rl_TargetRack || rl_TargetRack->GoodsCount() <= 0) return {};
  if (!IsNear(rl_TargetRack->StandingPos(), withinReach)) return {};
  const int goodsId = rl_TargetRack->GoodsType();
  if (std::ranges::any_of(onBuyGoods, [&](const Handle<ProductItem>& held) { return held->id == goodsId; })) return {};
  // With 4 wanted the bounds are 1 and 3, which leaves room for a second kind. With 1 wanted, max
  // keeps them at 1 and 1 instead of 1 and 0.
  return rl_TargetRack->TakeGoods(random::IntBetween(1, std::max(needBuyCount - 1, 1)));
}

void Npc_Customer::NeedLeave(bool isNotBuy) {
  DeleteSaveCustomerData();
  LeaveInShopCount();
  // A customer turned away before EnterTheShop has neither basket nor bag.
  if (basket) {
    basket->SetActive(false);
    bag->SetActive(!isNotBuy);
  }
  myBrain->AniCtrl().SetFloat(walkType, isNotBuy ? emptyHanded : withBag);
  myBrain->AniCtrl().SetFloat(walkStyleType, purposeful);
  myState = 离开店铺;
  myBrain->NavigateTo(ShopManager::instance->DoorPosRandomRange());
  myBrain->NpcLog("开始离开");
}

void Npc_Customer::OnLeaveOfTheShop() {
  // The role ends here, perhaps before the routine at the counter has given up the head of the queue.
  SettlementManager::instance->RemoveFromCashList(*this);
  myBrain->GoBackHome();
}

// Joining the queue, leaving and being discarded all call this. The exchange lets only the first
// of them lower the shared count.
void Npc_Customer::LeaveInShopCount() {
  if (std::exchange(isCountedInShop, false)) NpcManager::instance->LowerInShopNpcCount();
}

// The waits come in order, so a customer who never takes goods reports "init" and nothing more.
Routine Npc_Customer::TrackCustomerBehaviorCoroutine() {
  SdkReport("init");
  co_await Until([this] { return myState == 正在取货; });
  SdkReport("select");
  co_await Until([this] { return myState == 开始结算; });
  SdkReport("wait");
}

void Npc_Customer::SdkReport(const std::string& step) { GameTool::SdkReport("Customer", {{"customer_action", step}}); }
