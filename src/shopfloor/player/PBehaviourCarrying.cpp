// The box or the rack in the player's hands.

#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/Logging.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/BaseMovableItem.h"
#include "shopfloor/racks/LookForPlace.h"

using namespace engine;

bool PBehaviour::TakeTheBox(MyBox& beTakeBox) {
  // Both refusals come before anything is changed, so the caller's box keeps its parent and the
  // player the present load.
  if (currentState == E_PlayerState::移动货架) return false;
  if (currentState == E_PlayerState::手拿容器) {
    GameTool::LogWarning("玩家已取得一个箱子，无法再获取，由于此接口被意外触发，应当检查UI按钮状态检测是否正确");
    return false;
  }
  onTakeBox = beTakeBox;
  // Comes after onTakeBox is set, because ShowBoxSwitch reads the type of the carried box from it.
  ShowBoxSwitch(true);
  GameTool::LogWarning("玩家已取得一个箱子");
  currentState = E_PlayerState::手拿容器;
  beTakeBox.Object().SetParent(myHand);
  return true;
}

void PBehaviour::OnDropTheBox(const MyBox& box) {
  // A box that is not the carried one may report a drop too; it must not empty the hands.
  if (onTakeBox != box) return;
  // Comes before the handle is cleared: with no box BoxCanSwitch is false, and the switch button
  // would stay on the screen.
  ShowBoxSwitch(false);
  onTakeBox = nullptr;
  currentState = E_PlayerState::空手;
}

bool PBehaviour::BoxCanSwitch() const { return onTakeBox && onTakeBox->BoxType() == E_BoxType::纸箱; }

void PBehaviour::ShowBoxSwitch(bool show) const {
  if (!BoxCanSwitch()) return;
  EventDispatcher::TriggerEvent(E_MessageType::OnSwitchUIElementEnable, E_UiId::ScreenControl, "box_switch", show);
}

void PBehaviour::SwitchBox() {
  if (onTakeBox) onTakeBox->SwitchBox();
}

void PBehaviour::SetRack2Box(Handle<RackLayout> rack) {
  if (onTakeBox) onTakeBox->SetTargetStorage(rack);
}

void PBehaviour::SetTrashCan2Box(Handle<TrashCan> trashCan) {
  if (onTakeBox) onTakeBox->SetTargetTrashCan(trashCan);
}

void PBehaviour::SetHoldItem(BaseMovableItem& item) {
  onHoldMoveItem = item;
  // LookForPlace holds its own handle to the fixture, so LetGoOfFixture has to clear it together
  // with onHoldMoveItem.
  GetComponent<LookForPlace>()->onHoldItem = item.Object();
  currentState = E_PlayerState::移动货架;
}

void PBehaviour::PlaceItem() {
  // The event goes out even with empty hands, so listeners still hear that placing is over.
  if (!onHoldMoveItem) return EventDispatcher::TriggerEvent(E_MessageType::PlaceItemStateSwitch, false);
  // On a refusal the handle, the state and LookForPlace stay as they are, and the player can try
  // another spot.
  if (onHoldMoveItem->SwitchPlaceMode(BaseMovableItem::MovableItemState::置立, false, true)) LetGoOfFixture();
}

void PBehaviour::SetPlaceRotate(float degrees) {
  if (onHoldMoveItem) onHoldMoveItem->SetPlaceRotate(degrees);
}

void PBehaviour::CancelPlace() {
  if (!onHoldMoveItem) return;
  onHoldMoveItem->CancelPlace();
  LetGoOfFixture();
}

// Placing and cancelling both end here, after the fixture itself has switched, since this drops
// the handle needed to reach it.
void PBehaviour::LetGoOfFixture() {
  GetComponent<LookForPlace>()->onHoldItem = nullptr;
  onHoldMoveItem = nullptr;
  currentState = E_PlayerState::空手;
  EventDispatcher::TriggerEvent(E_MessageType::PlaceItemStateSwitch, false);
}

void PBehaviour::SaleRack() { GameTool::LogError("卖出货架功能未完成，意外触发"); }
