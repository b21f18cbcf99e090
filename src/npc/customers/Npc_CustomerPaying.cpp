/*
 * Takes a customer with goods through the queue, the checkout and the payment. InQueue asks
 * SettlementManager for a spot, walks there and moves up when the spot changes; whoever gets none
 * wanders and asks again later. At the head FaceToCounterProcess takes over and waits on myState,
 * which the checkout moves on through SwitchSettlementState. The pastimes share one delayed call,
 * WaitStateSleep, which leads back to 去排队 and must not fire once paying has begun.
 */
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/text/Format.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/GameDefine.h"
#include "foundation/player/DataManager.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonAnimation.h"
#include "npc/body/RandomSpot.h"
#include "npc/customers/Npc_Customer.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackManager.h"

using namespace engine;
using namespace PersonAnimation;

namespace {

constexpr float queueStoppingDistance = 0.15f;
// Further than this from its spot, a customer whose walk there has ended could not get there, and is not in the queue.
constexpr float onTheSpot = 0.5f;
// Drawn each standing frame, so at 60 frames a second a chat begins after about 10 frames, or a
// sixth of a second, on average.
constexpr float chatChanceEachFrame = 0.1f;
constexpr float urgeChance = 0.1f;
constexpr float shortestPastime = 5, longestPastime = 10;
constexpr float wanderRadiusAtRack = 1, wanderRadiusElsewhere = 4;

constexpr float putDownInterval = 0.1f;
constexpr float pauseAfterPuttingDown = 0.4f;
constexpr float handOverSeconds = 0.5f;
constexpr float reactionSeconds = 1.8f;
constexpr float stepAwaySeconds = 1;

}  // namespace

// Reached only when no walk is under way. A new customer has no queuePosTf, so its first spot
// counts as a change and starts the walk; once it stands there the spot is the same, and the rank
// decides between paying and chatting.
void Npc_Customer::InQueue() {
  if (myBrain->OnRotating()) return;
  int queueIndex = 0;
  Handle<SceneObject> spot;
  if (!SettlementManager::instance->TryGetRankPosTF(*this, queueIndex, spot)) {
    myState = 游荡;
  } else if (spot == queuePosTf && !IsNear(spot->Position(), onTheSpot)) {
    // Its way there was barred. The one behind goes first, rather than wait for it, and it comes back in a while.
    if (queueIndex == 0) SettlementManager::instance->LetTheNextGoFirst(*this);
    // Forgetting the spot makes the next try count as a change. Otherwise the customer would be
    // found too far from it again and never set off.
    queuePosTf = nullptr;
    myState = 游荡;
  } else if (spot != queuePosTf) {
    // One who has a place in the queue no longer counts as in the shop. Moving up calls this
    // again, without effect.
    LeaveInShopCount();
    queuePosTf = spot;
    myBrain->NavCtrl()->stoppingDistance = queueStoppingDistance;
    myBrain->NavigateTo(spot->Position(), {this, [this] { myBrain->RoteWithTargetRot(queuePosTf); }});
  } else if (queueIndex == 0) {
    myState = 开始结算;
  } else if (myState != 排队闲聊 && myBrain->AniCtrl().GetInt(mainState) != chatting) {
    if (random::Value() < chatChanceEachFrame) Chat();
  }
}

void Npc_Customer::Chat() {
  myBrain->AniCtrl().SetInt(mainState, chatting);
  myBrain->AniCtrl().SetFloat(waitingType, random::Value());
  myState = 排队闲聊;
  ScheduleWaitStateSleep();

  const bool playerServes = GameDefine::p_Control && GameDefine::p_Control->CurrentState() == E_PlayerState::收银;
  // Tried once for each chat, and only while the player is not at the till: about one chat in ten
  // is a complaint.
  if (!playerServes && random::Value() < urgeChance) {
    SettlementManager::instance->PlayNpcAnnoyanceAudio();
    myBrain->NpcLog("催促了玩家（播放催促音效");
  }
}

void Npc_Customer::Wandering() {
  // Runs each frame that the wanderer stands, but picks a target only the first time. It then
  // waits where it is until WaitStateSleep clears the flag.
  if (std::exchange(isWandering, true)) return;
  wanderingTarget = RackManager::Instance()->GetRandomRackItem(wanderingTarget);
  if (wanderingTarget) {
    myBrain->NavigateTo(RandomSpotAround(wanderingTarget->StandingPos(), wanderRadiusAtRack));
  } else {
    myBrain->NpcLog("找不到货架目标去游荡", LogLevel::Warning);
    myBrain->NavigateTo(RandomSpotAround(Object().Position(), wanderRadiusElsewhere));
  }
  ScheduleWaitStateSleep();
}

void Npc_Customer::ScheduleWaitStateSleep() {
  CallLater("WaitStateSleep", random::Between(shortestPastime, longestPastime), &Npc_Customer::WaitStateSleep);
}

void Npc_Customer::WaitStateSleep() {
  if (myState == 游荡) {
    rl_TargetRack = nullptr;
    isWandering = false;
  } else if (myState == 排队闲聊) {
    myBrain->AniCtrl().SetFloat(waitingType, 0);
  }
  // Written whatever the state is, which is why a pending call has to be cancelled before the
  // customer starts to pay.
  myState = 去排队;
}

Routine Npc_Customer::FaceToCounterProcess() {
  myState = 等待货物滴滴完成;
  // A chat begun just before reaching the head has its WaitStateSleep still to come, up to 10
  // seconds later. It would put a paying customer back to 去排队.
  CancelAllCalls();
  for (size_t i = 0; i < onBuyGoods.size(); ++i) {
    // The flag marks the last piece: three goods pass false, false, true.
    SettlementManager::instance->AddProductsToArea(onBuyGoods[i], i + 1 == onBuyGoods.size());
    co_await Seconds(putDownInterval);
  }
  BasketFilling().SetActive(false);
  co_await Seconds(pauseAfterPuttingDown);
  // Each of these waits ends when the state is no longer the one it names, so a step that the
  // checkout has already passed costs no time.
  co_await While([this] { return myState == 等待货物滴滴完成; });

  basket->SetActive(false);
  myBrain->AniCtrl().SetTrigger(payTrigger);
  myBrain->AniCtrl().SetInt(mainState, walking);  // The pay clip covers the legs.
  co_await While([this] { return myState == 等待收取支付手段; });
  myBrain->AniCtrl().SetInt(mainState, standing);
  co_await Seconds(handOverSeconds);
  co_await While([this] { return myState == 等待完成结算; });

  DataManager::AddCustomersNum();
  co_await Seconds(reactionSeconds);
  NeedLeave(false);
  // The head of the queue is given up a second after setting off, so that the next customer does
  // not walk into this one.
  co_await Seconds(stepAwaySeconds);
  SettlementManager::instance->RemoveFromCashList(*this);
}

void Npc_Customer::SwitchSettlementState(int state) {
  if (state == SettlementState::scanned) {
    myState = 等待收取支付手段;
  } else if (state == SettlementState::beingPaid) {
    myState = 等待完成结算;
  } else if (state == SettlementState::complete) {
    // Null has no case in OnUpdate, so the customer stands through its reaction. It sorts below
    // 离开店铺, though, and HasReasonToStay is still asked: onBuyGoods must keep its entries, or a
    // closed shop would send the customer off as one who bought nothing.
    myState = Null;
    DeleteSaveCustomerData();  // In the frame in which the money is booked, so that no save holds both.
    if (payment) payment->Destroy();
  } else {
    myBrain->NpcLog("错误的输入状态，Npc会直接离开", LogLevel::Error);
    myState = 离开店铺;
  }
}

void Npc_Customer::GetPayMentObj() {
  const bool isPaying = myState == 等待收取支付手段 || myState == 等待完成结算;
  // One payment for each sale. Made after the sale it would stay in the hand, since only
  // SwitchSettlementState destroys it.
  if (!isPaying || payment) return;
  payment = SettlementManager::instance->GetPaymentObj();
  GameTool::AddChildToParent(*myHandL, *payment);
}

void Npc_Customer::PlayReactionAni(float reaction) {
  myBrain->AniCtrl().SetFloat(reactionType, reaction);
  myBrain->AniCtrl().SetTrigger(cashCollectTrigger);

  // The voice for a correct sum stands unless one of the two tests replaces it. Angry with Sex()
  // true gives "生气-男（找零钱少了）".
  const char* voice = "肯定-{0}（结账时金额正确）";
  if (reaction == CustomerReaction::angry) voice = "生气-{0}（找零钱少了）";
  if (reaction == CustomerReaction::happy) voice = "开心-{0}（结账时多找钱给顾客）";
  AudioManager::Instance()->PlayFXAudio(Format(voice, myBrain->Sex() ? "男" : "女"));
}
