/*
 * Tells the player's code which can is being looked at, and draws a box handed to it down into
 * itself. OnCreate sets the tag that Find searches by.
 */
#include "shopfloor/boxes/TrashCan.h"

#include "engine/motion/Tween.h"
#include "foundation/GameTool.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;

ENGINE_COMPONENT(TrashCan);

namespace {

constexpr char trashCanTag[] = "Item_TrashCan";

}  // namespace

Handle<TrashCan> TrashCan::Find() {
  const auto object = SceneObject::FindByTag(trashCanTag);
  return object ? object->GetComponent<TrashCan>() : nullptr;
}

void TrashCan::OnCreate() {
  myType = E_ItemType::垃圾桶;
  enterPos = GameTool::FindTheChild(Object(), "EnterPos");
  Object().SetTag(trashCanTag);
  BaseItem::OnCreate();
}

void TrashCan::OnLookMe(PBehaviour& player) {
  BaseItem::OnLookMe(player);
  player.SetTrashCan2Box(this);
}

void TrashCan::OnNotLookMe(PBehaviour& player) {
  BaseItem::OnNotLookMe(player);
  player.SetTrashCan2Box(nullptr);
}

void TrashCan::ReceiveTheBox(SceneObject& box, Callback<> call) {
  using enum tween::Axis;
  // The parent changes first, because the local moves below take enterPos as their origin.
  box.SetParent(enterPos);
  tween::MoveLocalTo(box, Y, 0.5f, 0.4f).Eased(Ease::Linear);
  tween::MoveLocalTo(box, Y, 0, 0.6f).Eased(Ease::Linear).Delayed(0.4f);
  for (const tween::Axis level : {X, Z}) tween::MoveLocalTo(box, level, 0, 0.8f).Eased(Ease::OutSine);
  tween::ScaleTo(box, Vec3(0), 0.8f).Eased(Ease::InSine);
  // Ends at 0.85 s, once the box has shrunk to nothing at 0.8 s. The last Y move runs until 1 s,
  // so the box has to outlive the callback.
  tween::TurnLocalTo(box, Quat(), 0.85f).Eased(Ease::OutQuart).OnComplete([&box, call] {
    call();
    box.Destroy(1);
  });
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::OnTrashDisposals, 1);
}
