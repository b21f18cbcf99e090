/*
 * Takes a fixture between loose, carried and placed, with SwitchPlaceMode as the common path.
 * OnCreate finds the template's parts, fits the check area to the model and connects RayCheck,
 * whose results arrive in SwitchModelShowCanSetState. Placing relies on the latest result, while
 * picking up a placed fixture saves its pose so that a cancel can return it.
 */
#include "shopfloor/racks/BaseMovableItem.h"

#include "engine/motion/Tween.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "shopfloor/racks/RayCheck.h"

using namespace engine;
using enum BaseMovableItem::MovableItemState;

namespace {

constexpr float settleSeconds = 0.8f;
constexpr float turnSeconds = 0.3f;

}  // namespace

void BaseMovableItem::Describe(Fields& fields) {
  OutLineItem::Describe(fields);
  fields("checkLayerMask", checkLayerMask);
}

void BaseMovableItem::OnCreate() {
  const auto part = [this](std::string_view name, bool shown) {
    const auto found = GameTool::FindTheChild(Object(), name);
    found->SetActive(shown);
    return found;
  };
  normalModeObj = part("NormalMode", true);
  moveModeObj = part("MoveMode", false);
  usedAreaObj = part("UseArea", false);
  checkObj = part("OtherCheck", false);

  normalModel = GameTool::FindTheChildComponent<MeshRenderer>(*normalModeObj, "模型");
  mr_MoveMode = GameTool::FindTheChildComponent<MeshRenderer>(*moveModeObj, "模型");
  mr_UsedArea = GameTool::FindTheChildComponent<MeshRenderer>(*usedAreaObj, "模型");
  mr_MoveMode->SetMesh(normalModel->GetMesh());
  canMaterial = mr_MoveMode->GetMaterial();
  // Read before the next line replaces it; in the other order both handles would name the material
  // for a free spot.
  noMaterial = mr_UsedArea->GetMaterial();
  mr_UsedArea->SetMaterial(canMaterial);

  FitFootprint(normalModel->LocalBounds().Size() * normalModel->Object().WorldScale());
  normalModel->Object().GetOrAddComponent<BoxCollider>();
  checkScript = checkObj->GetOrAddComponent<RayCheck>();
  checkScript->Init(checkLayerMask);
  checkScript->OnCheckOver.Add(this, &BaseMovableItem::SwitchModelShowCanSetState);
  OutLineInit(normalModel->Object());
}

// The footprint is the standing room in front, as large as the fixture; the check box covers both.
void BaseMovableItem::FitFootprint(Vec3 modelBonds) {
  // The front is towards negative z. For a model 2 wide, 1.5 high and 1 deep this is z -0.5, and
  // the footprint, shifted twice, spans -1.5 to -0.5. The check box is 2 by 3 by 2 around (0, 1.5,
  // -0.5), so it reaches from -1.5 to 0.5 and from the floor up to 3.
  const Vec3 toFront(0, 0, -modelBonds.z / 2);
  usedAreaObj->SetLocalPosition(toFront);
  mr_UsedArea->Object().SetLocalPose(toFront, Quat(), {modelBonds.x, 0.1f, modelBonds.z});

  auto& box = checkObj->GetOrAddComponent<BoxCollider>();
  box.SetSize(modelBonds * Vec3(1, 2, 2));
  box.SetCenter(toFront + Vec3(0, modelBonds.y, 0));
  box.SetTrigger(true);
  // FloorSpot::IsClear treats colliders on this layer as taken ground, except those of the rack it
  // is testing.
  checkObj->SetLayer(Layer::Named("NoSetArea"));
}

bool BaseMovableItem::SwitchPlaceMode(MovableItemState newState, bool cancelHandle, bool /*needSave*/) {
  // Brings a running turn or move to its end, so that the pose saved or checked below is not one
  // from halfway.
  tween::Complete(Object());
  if (newState == 移动中) {
    PickUp();
  } else if (newState == 未放置) {
    // Upright, and square to the shop: a body that may turn about the vertical alone is spun up by its own
    // contacts with the floor, and a shoved rack would then wander in circles and never come to rest.
    Object().GetOrAddComponent<RigidBody>().FreezeRotation(RigidBody::allAxes);
  } else if (cancelHandle) {
    // The way back involves no spot check, so a cancel cannot be refused.
    GoBack();
  } else {
    checkScript->Check();  // A turn may just have been finished.
    if (!isCanSet) {
      EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.货架不能放置此处");
      // Leaves before the state and the models change, so the fixture goes on being carried.
      return false;
    }
    // Drops the height to 0, the level of its parent.
    Object().SetLocalPosition(Object().LocalPosition() * Vec3(1, 0, 1));
    startMovePose.reset();
    SetNavObstacle();
  }

  const bool carried = newState == 移动中;
  normalModeObj->SetActive(!carried);
  moveModeObj->SetActive(carried);
  SetUserAreaShow(carried);
  checkScript->SetNeedCheck(carried);
  // Physics moves the body only while it is loose; carried or placed, it is kinematic.
  if (const auto body = GetComponent<RigidBody>()) body->SetKinematic(newState != 未放置);
  // The footprint may be shown again while another fixture is carried, and must not still wear the
  // colour of its own last check.
  if (!carried) mr_UsedArea->SetMaterial(canMaterial);
  // CancelPlace returns to lastState, so a loose fixture that was picked up becomes loose again.
  lastState = std::exchange(myState, newState);
  return true;
}

void BaseMovableItem::PickUp() {
  // A loose fixture saves no pose; its cancel goes through 未放置 and never needs one.
  if (myState == 置立) startMovePose = {Object().LocalPosition(), Object().LocalRotation()};
  onRotate = true;
  tween::TurnLocalTo(Object(), FromEuler({0, FindClosestAngle(Object().LocalEuler().y), 0}), settleSeconds)
      .OnComplete(this, [this] { onRotate = false; });
  tween::MoveLocalTo(Object(), tween::Axis::Y, 0, settleSeconds);
}

void BaseMovableItem::GoBack() {
  if (!startMovePose) return;
  tween::MoveLocalTo(Object(), startMovePose->position, settleSeconds);
  // The pose is kept until the turn ends, so GetOriginPosition names the destination and not a
  // point on the way.
  tween::TurnLocalTo(Object(), startMovePose->rotation, settleSeconds).OnComplete(this, [this] {
    startMovePose.reset();
  });
}

void BaseMovableItem::StandInPlace() {
  myState = 置立;
  SetNavObstacle();
}

// It is on the model, so it is gone while the fixture is carried.
void BaseMovableItem::SetNavObstacle() { normalModel->Object().GetOrAddComponent<NavObstacle>(); }

float BaseMovableItem::FindClosestAngle(float angle) {
  static constexpr float snapAngles[] = {0, 90, 180, 270};
  // DeltaAngle wraps around, so 350 is 10 from 0 and gives 0, while 130 gives 90. On a tie the
  // earlier entry wins: 45 gives 0.
  return std::ranges::min(snapAngles, {}, [angle](float snap) { return std::abs(DeltaAngle(angle, snap)); });
}

void BaseMovableItem::SetPlaceRotate(float degrees) {
  // Turns are ignored while the pick-up still snaps to a quarter, because both would drive the
  // same rotation.
  if (!onRotate) tween::TurnBy(Object(), {0, degrees, 0}, turnSeconds);
}

Volume BaseMovableItem::BodyVolume() const { return normalModel->GetComponent<BoxCollider>()->WorldVolume(); }

Volume BaseMovableItem::CheckVolume() const { return checkObj->GetComponent<BoxCollider>()->WorldVolume(); }

void BaseMovableItem::SetUserAreaShow(bool show) {
  usedAreaObj->SetActive(show);
  checkObj->SetActive(show);
}

void BaseMovableItem::SwitchModelShowCanSetState(bool canSet) {
  // SwitchPlaceMode reads this right after Check, so the result has to arrive within that call.
  isCanSet = canSet;
  mr_MoveMode->SetMaterial(canSet ? canMaterial : noMaterial);
  mr_UsedArea->SetMaterial(canSet ? canMaterial : noMaterial);
}
