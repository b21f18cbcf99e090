#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"

class BaseItem;
class BaseMovableItem;
class ISensedByplayer;
class LookWhatLook;
class MyBox;
class PMoveAndView;
class RackLayout;
class TrashCan;

// The player, known everywhere as GameDefine::p_Control. It knows what the player is busy with and what is in the
// hands, and sends each action of the controls to the carried box or else to the item under the gaze.
class PBehaviour final : public engine::Component {
 public:
  E_PlayerState CurrentState() const { return currentState; }
  bool CanMove() const;
  // Nothing frees the player at the counter.
  void SetCanMove(bool can);
  float Sensitivity() const;
  void SetSensitivity(float sensitivity);

  engine::Handle<ISensedByplayer> OnLook() const;
  engine::Handle<BaseItem> OnLookItem() const;

  // The function button: a tap, every frame of a hold, and a long press.
  void HandleItem();
  void HandleItemRepeating();
  void LongPressHandleItem();
  void Jump();

  // Boxes

  // Makes the box a child of the hand, where it is. False while the hands are full.
  bool TakeTheBox(MyBox& beTakeBox);
  void OnDropTheBox(const MyBox& box);
  engine::Handle<MyBox> CarriedBox() const { return onTakeBox; }
  // A carton can be opened and closed.
  bool BoxCanSwitch() const;
  void SwitchBox();
  // What the gaze is on, for the carried box to point at.
  void SetRack2Box(engine::Handle<RackLayout> rack);
  void SetTrashCan2Box(engine::Handle<TrashCan> trashCan);

  // Racks

  // From now on the fixture follows the gaze.
  void SetHoldItem(BaseMovableItem& item);
  engine::Handle<BaseMovableItem> HeldFixture() const { return onHoldMoveItem; }
  // A fixture that does not fit where it is stays in the hands.
  void PlaceItem();
  void SetPlaceRotate(float degrees);
  void CancelPlace();
  void SaleRack();

  // The counter

  void EnterMakeMoneyMode();
  // The player is free, and `onQuit` runs, when the view has come back.
  void QuitMakeMoneyMode(engine::Callback<> onQuit = nullptr);
  // Whether taps scan goods, which they can only at the counter.
  bool OnCheckProductsState() const;
  void SetCheckInProductsMode(bool scanning);

  // The view

  // Freezes the player and shows the target. After `onMoveEnd` the player is freed or not, by `afterCanMove`.
  void GoToLookAtPos(engine::SceneObject& target, engine::Vec3 lookOffset, float moveTime, engine::Callback<> onMoveEnd,
                     bool afterCanMove);
  void EyesBack(float moveTime, engine::Ease easeType, engine::Callback<> onMoveEnd);
  void ForceSetAim(float aimDisY);

 private:
  void OnCreate() override;
  void OnEnable() override;

  // The carried box, or what the player looks at and has the hands to use.
  engine::Handle<ISensedByplayer> ActionTarget() const;
  void ShowBoxSwitch(bool show) const;
  void LetGoOfFixture();
  void OnBackFromCounter();

  engine::Handle<LookWhatLook> myEyes;
  engine::Handle<engine::SceneObject> myHand;
  engine::Handle<PMoveAndView> myLeg;
  engine::Handle<engine::Component> myDiDi;  // The scanner.

  E_PlayerState currentState = E_PlayerState::空手;
  bool canJump = true;
  engine::Handle<MyBox> onTakeBox;
  engine::Handle<BaseMovableItem> onHoldMoveItem;
};
