// The player's actions, the counter and the view. What the hands carry is in PBehaviourCarrying.cpp.

#include "shopfloor/player/PBehaviour.h"

#include "engine/motion/Tween.h"
#include "engine/physics/RigidBody.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/checkout/CheckSettlementItem.h"
#include "shopfloor/player/CineController.h"
#include "shopfloor/player/LookWhatLook.h"
#include "shopfloor/player/PMoveAndView.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(PBehaviour);

namespace {

constexpr float JUMP_SLEEP_TIME = 1.5f;
constexpr Vec3 headPosition{0, 1.7f, 0};
constexpr int leavingVibration = 30;

// The kinds of item that ActionTarget withholds while a rack is being moved.
bool NeedsFreeHands(E_ItemType type) {
  return type == E_ItemType::容器 || type == E_ItemType::货架 || type == E_ItemType::收银台;
}

}  // namespace

void PBehaviour::OnCreate() {
  myEyes = GetComponent<LookWhatLook>();
  myEyes->Init(*this);
  myHand = GameTool::FindTheChild(Object(), "Hand");
  myLeg = GetComponent<PMoveAndView>();
  myDiDi = Object().AddComponent<CheckSettlementItem>();
  myDiDi->SetEnabled(false);
  SetSensitivity(GameDefine::defaultSensitivity);
  // Published last, so whoever reaches the player through it finds the parts above already set.
  GameDefine::p_Control = this;
}

void PBehaviour::OnEnable() { UIManager::Instance()->ShowUI(E_UiId::ScreenControl); }

bool PBehaviour::CanMove() const { return myLeg->canMove; }

// A request to free the player at the counter is stored as false and not remembered, so code that
// leaves the counter must change the state before it calls this.
void PBehaviour::SetCanMove(bool can) { myLeg->canMove = can && currentState != E_PlayerState::收银; }

float PBehaviour::Sensitivity() const { return myLeg->sensitivity; }

void PBehaviour::SetSensitivity(float sensitivity) { myLeg->sensitivity = sensitivity; }

Handle<ISensedByplayer> PBehaviour::OnLook() const { return myEyes->I_OnLook(); }

Handle<BaseItem> PBehaviour::OnLookItem() const {
  return OnLook() ? OnLook()->TryGetHandleScript<BaseItem>() : nullptr;
}

Handle<ISensedByplayer> PBehaviour::ActionTarget() const {
  if (onTakeBox) return onTakeBox.Get();
  const Handle<BaseItem> item = OnLookItem();
  // With a rack in the hands, a press on a container, rack or checkout does nothing. Other items,
  // and sensed things that are no BaseItem, still react.
  if (currentState == E_PlayerState::移动货架 && item && NeedsFreeHands(item->WhatType())) return nullptr;
  return OnLook();
}

void PBehaviour::HandleItem() {
  if (const auto target = ActionTarget()) target->OnHandleByPlayer(*this);
}

void PBehaviour::HandleItemRepeating() {
  // A hold repeats for the carried box alone; an item under the gaze gets one call per tap.
  if (onTakeBox) HandleItem();
}

void PBehaviour::LongPressHandleItem() {
  // A carried box has no separate long press: it gets the same call as for a tap.
  if (onTakeBox) return HandleItem();
  if (const auto target = ActionTarget()) target->OnLongPressHandleByPlayer(*this);
}

void PBehaviour::Jump() {
  // Tests and clears the flag in one step. A press within the next 1.5 s returns here and does not
  // prolong the wait.
  if (!std::exchange(canJump, false)) return;
  myLeg->Jump();
  CallLater("ResetJump", JUMP_SLEEP_TIME, [this] { canJump = true; });
}

void PBehaviour::EnterMakeMoneyMode() {
  // Set before the calls below, because SetCheckInProductsMode turns the scanner on only if the
  // state is already 收银.
  currentState = E_PlayerState::收银;
  SetCanMove(false);
  UIManager::Instance()->HideSingleUI(E_UiId::ScreenControl);
  SetCheckInProductsMode(true);
}

void PBehaviour::QuitMakeMoneyMode(Callback<> onQuit) {
  if (currentState != E_PlayerState::收银) return;
  SetCheckInProductsMode(false);
  UIManager::Instance()->HideSingleUI(E_UiId::Counter);
  // The state stays 收银 while the view blends back, so SetCanMove(true) has no effect until
  // OnBackFromCounter. CancelCam calls back only if a camera was enabled through CamMove, so a
  // stay at the counter needs that move first.
  CineController::Instance()->CancelCam({this, [this, onQuit] {
                                           OnBackFromCounter();
                                           onQuit();
                                         }});
}

void PBehaviour::OnBackFromCounter() {
  // Has to precede SetCanMove(true), which is refused in the counter state.
  currentState = E_PlayerState::空手;
  SetCanMove(true);
  UIManager& screens = *UIManager::Instance();
  screens.HideSingleUI(E_UiId::HUD);
  screens.ShowUI(E_UiId::HUD);
  screens.ShowUI(E_UiId::ScreenControl);
  GameTool::PhoneVibrate(leavingVibration);
}

bool PBehaviour::OnCheckProductsState() const { return currentState == E_PlayerState::收银 && myDiDi->IsEnabled(); }

void PBehaviour::SetCheckInProductsMode(bool scanning) {
  // Asking for scanning away from the counter turns the scanner off.
  myDiDi->SetEnabled(scanning && currentState == E_PlayerState::收银);
}

void PBehaviour::GoToLookAtPos(SceneObject& target, Vec3 lookOffset, float moveTime, Callback<> onMoveEnd,
                               bool afterCanMove) {
  SetCanMove(false);
  myLeg->ToLookAt(target, lookOffset, moveTime, {this, [this, onMoveEnd, afterCanMove] {
                                                   // Runs before the player is released, so
                                                   // afterCanMove overrides what the callback set. If
                                                   // the callback has entered the counter mode, the
                                                   // player stays frozen even when afterCanMove is
                                                   // true.
                                                   onMoveEnd();
                                                   SetCanMove(afterCanMove);
                                                 }});
}

void PBehaviour::EyesBack(float moveTime, Ease easeType, Callback<> onMoveEnd) {
  tween::TurnLocalTo(myLeg->Head(), Quat(), moveTime).Eased(easeType);
  // The turn and the move run side by side for the same time; the completion hangs on the move
  // alone, so it happens once.
  tween::MoveLocalTo(myLeg->Head(), headPosition, moveTime).Eased(easeType).OnComplete(this, [this, onMoveEnd] {
    // Brings the aim in line with the head. Otherwise TurnHead would swing the head back to the
    // old aim as soon as the player can move.
    ForceSetAim(0);
    onMoveEnd();
    // Turns on each direct child, including one that was inactive before.
    for (const auto& child : Object().Children()) child->SetActive(true);
    GetComponent<RigidBody>()->SetKinematic(false);
  });
}

void PBehaviour::ForceSetAim(float aimDisY) { myLeg->SetAimDis(aimDisY); }
