/*
 * Carries a box from pickup to the trash can. A press takes it if it is free; in the hand the same
 * press unloads onto the targeted layer, else bins it, else throws it. onHandFlag and `discarded`
 * decide which steps are still open, and the physics body is kinematic with its collider off while
 * tweens move the box. Each unloaded product updates BoxManager's save, and the box leaves that
 * save only when the trash can has reported back.
 */
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/Format.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/boxes/SortItem.h"
#include "shopfloor/boxes/TrashCan.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackLayout.h"
#include "tutorial/TutorialManager.h"
#include "ui/dialogs/UI_SetValue.h"

using namespace engine;
using enum E_TutorialState;

namespace {

constexpr float liftSeconds = 0.8f;
constexpr float unloadPause = 0.1f;
constexpr float throwForward = 5;
constexpr float throwUp = 3;
constexpr float recyclingReward = 0.1f;

bool HasDefaultPrice(int goodsId) {
  const float cost = ItemData::ReadFloat(goodsId, E_ItemKeyWord::price);
  // Compared as text with two decimals, so float differences too small to show in a price do not
  // count: 1.999 and 2.001 are both "2.00".
  return Format("{0:F2}", DataManager::GetProductPrice(goodsId, cost)) == Format("{0:F2}", cost);
}

}  // namespace

void MyBox::OnLookMe(PBehaviour& looker) {
  if (!player) player = looker;
  BaseItem::OnLookMe(looker);
}

void MyBox::OnHandleByPlayer(PBehaviour& handler) {
  if (discarded) return;
  if (!onHandFlag) {
    BeTakeByPlayer(handler);
  } else if (targetStorage) {
    UpGoods();
  } else if (targetTrashCan) {
    GoToTrashBox(true);
  } else {
    BeThrow();
  }
  BaseItem::OnHandleByPlayer(handler);
}

void MyBox::BeTakeByPlayer(PBehaviour& taker) {
  if (!taker.TakeTheBox(*this)) return;
  BeTakeProcess({});
  TutorialManager::Instance()->Advance(拿取盒子, hasCount > 0 ? 摆放货物到货架 : 丢弃盒子);
}

void MyBox::BeTakeByRemover(Vec3 handPos) {
  if (!onHandFlag && !discarded) BeTakeProcess(handPos);
}

void MyBox::BeTakeProcess(Vec3 handPos) {
  onHandFlag = true;
  tween::MoveLocalTo(Object(), handPos, liftSeconds).Eased(Ease::OutQuart);
  tween::TurnLocalTo(Object(), FromEuler(handPos), liftSeconds).Eased(Ease::OutQuart);
  // Physics must let go, or gravity and contacts would work against the tweens that bring the box
  // to the hand.
  boxRig->SetKinematic(true);
  modelCollider->SetEnabled(false);
  AudioManager::Instance()->PlayFXAudio("拿起纸箱", Object().Position());
  GameTool::Log(Object().Name() + "被拿起来了");
}

void MyBox::SetTargetStorage(Handle<RackLayout> layer) {
  targetStorage = layer;
  // Asking is what outlines the layer in green or red.
  if (layer) layer->CanIn(thisID, CanInRackType(), InPlayersHands());
}

bool MyBox::UpGoods() {
  // The pause turns a button held in every frame into one product per 0.1 seconds. These cases
  // give no tip.
  if (_onUpGoodsSleep || !targetStorage || hasCount <= 0) return false;
  if (const std::string_view refusal = HandOverOne(); !refusal.empty()) {
    if (InPlayersHands()) EventDispatcher::TriggerEvent(E_MessageType::ShowTips, std::string(refusal));
    return false;
  }

  _onUpGoodsSleep = true;
  CallLater("ResetUpGoodsSleepState", unloadPause, [this] { _onUpGoodsSleep = false; });
  --hasCount;
  // Comes after the product has changed its parent, since the record is counted from the products
  // still in the box.
  BoxManager::Instance()->UpdateBoxData(*this);
  if (hasCount == 0) OnEmptied();
  OnInfoChange();
  return true;
}

std::string_view MyBox::HandOverOne() {
  if (!IsOPen()) return "tips.纸箱未打开";
  // A layer with GoodsType -1 is not yet bound to any goods; another one takes only its own kind.
  if (targetStorage->GoodsType() != -1 && targetStorage->GoodsType() != thisID) return "tips.手持与目标货架现有不相符";
  if (!targetStorage->CanIn(thisID, CanInRackType(), InPlayersHands())) return "tips.货架类型不符";
  SceneObject& goods = itemPosManager->GetOneGoods();
  if (!targetStorage->ReceiveGoods(goods)) return "tips.层已满";
  // AddGoods switched the collider off; it comes back only when the layer has accepted the
  // product.
  goods.GetComponent<Collider>()->SetEnabled(true);
  return "";
}

bool MyBox::InPlayersHands() const { return player && player->CarriedBox().Get() == this; }

void MyBox::OnEmptied() const {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (HasDefaultPrice(thisID) && tutorial.TutorialStep() > 设置价格标签) {
    // A price confirmed within the second makes the question moot.
    CoroutineController::Instance()->RunDelayed(1, [goodsId = thisID] {
      if (HasDefaultPrice(goodsId)) UI_SetValue::AskForPrice(goodsId);
    });
  }
  tutorial.Advance(摆放货物到货架, 丢弃盒子);
}

void MyBox::GoToTrashBox(bool playAudio, Callback<> call) {
  if (discarded || !targetTrashCan) return;
  // Set before anything else, so a second press or the clear-all event during the flight cannot
  // bin the box and pay for it twice.
  discarded = true;
  tween::Kill(Object());
  boxRig->SetKinematic(true);
  modelCollider->SetEnabled(false);
  if (playAudio) AudioManager::Instance()->PlayFXAudio("扔纸箱（与垃圾桶交互）", Object().Position());
  // A held box has to be released by its carrier here, because the clear-all event also reaches an
  // empty box in the player's hands.
  if (onHandFlag && player) player->OnDropTheBox(*this);

  targetTrashCan->ReceiveTheBox(Object(), {this, [this, call] {
                                             call();
                                             DataManager::AddMoney(recyclingReward, "");
                                             BoxManager::Instance()->DeleteCaseData(*this);
                                           }});
  TutorialManager::Instance()->Advance(丢弃盒子, 设置价格标签);
}

void MyBox::AutoGoToTrashBox() {
  if (hasCount > 0) return;
  // If no can is found, the target is null and GoToTrashBox does nothing.
  targetTrashCan = TrashCan::Find();
  GoToTrashBox(false);
}

bool MyBox::BeThrow() {
  if (!onHandFlag || discarded || !TutorialManager::Instance()->IsBeyondSomeState(设置价格标签)) return false;
  tween::Kill(Object());
  // Must come before the impulse: it makes the body dynamic again, and a kinematic one does not
  // react to forces.
  BePutDown();
  boxRig->AddImpulse(Object().Forward() * throwForward + Object().Up() * throwUp);
  boxRig->FreezeRotation({});
  Object().SetParent(nullptr);
  // Otherwise the next pickup would start with the old layer as its target, and a press would try
  // to unload there.
  targetStorage = nullptr;
  return true;
}

void MyBox::BePutDown() {
  if (!onHandFlag) return;
  if (isOPen) SetOpen(false);
  GameTool::Log(Object().Name() + "被放下");
  boxRig->SetKinematic(false);
  modelCollider->SetEnabled(true);
  AudioManager::Instance()->PlayFXAudio("纸箱落在地上");
  // Cleared before the player is told, so a call of BePutDown made from there would stop at the
  // check above.
  onHandFlag = false;
  if (player) player->OnDropTheBox(*this);
}
