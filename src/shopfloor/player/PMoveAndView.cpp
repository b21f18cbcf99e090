#include "shopfloor/player/PMoveAndView.h"

#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/widgets/Joystick.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/controls/UIViewInput.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(PMoveAndView);

namespace {

// The share of its turn that the head still has to make after the time of one physics step.
constexpr float turnLeftAfterStep = 0.2f;
constexpr float jumpForward = 2;
constexpr float jumpUp = 5;
constexpr float shortestLook = 2;
constexpr float lessonSeconds = 0.8f;
constexpr char endOfLook[] = "ResetLookAt";

// What the joystick would read if it were pushed the way that the keys are.
Vec2 OnKeyControl() {
  using enum input::Key;
  const Vec2 keys(input::IsHeld(D) - input::IsHeld(A), input::IsHeld(W) - input::IsHeld(S));
  return keys / std::max(1.0f, glm::length(keys));
}

}  // namespace

void PMoveAndView::Describe(Fields& fields) {
  fields("headTrans", headTrans);
  fields("speedMovements", speedMovements);
}

void PMoveAndView::OnCreate() {
  _rigidbody = GetComponent<RigidBody>();
  myEyes = headTrans->GetComponent<VirtualCamera>();
}

void PMoveAndView::Init(Handle<Joystick> left, UIViewInput& right) {
  if (!left) return GameTool::LogError("移动脚本：初始化控制脚本为空");
  leftController = left;
  firstEnter = TimeManager::Instance()->FirstTimeEnterGameToday();
  AimWhereHeadIs();
  right.OnControl = {this, &PMoveAndView::OnViewControl};
}

void PMoveAndView::OnUpdate() {
  if (!leftController || !canMove) return;
  TurnHead();
  Walk();
}

void PMoveAndView::TurnHead() {
  const float progress = 1 - std::pow(turnLeftAfterStep, time::Delta() / time::physicsStep);
  headTrans->SetLocalRotation(TurnLevel(headTrans->LocalRotation(), FromEuler({aimPitch, aimYaw, 0}), progress));
}

Vec2 PMoveAndView::Steering() const {
  if (!leftController->IsActiveAndEnabled()) return {};
  const Vec2 keys = OnKeyControl();
  if (keys == Vec2()) return leftController->Direction();
  // The keys stand in for the joystick, so they too are dead while a dialog covers it.
  const auto underThumb = pointers::HitAt(leftController->PointOf({}));
  return underThumb && underThumb->IsWithin(leftController->Object()) ? keys : Vec2();
}

void PMoveAndView::Walk() {
  const Vec2 steering = Steering();
  if (steering == Vec2()) return;
  // Not made a unit again: the player slows down while looking up or down.
  const Vec3 way = (headTrans->Right() * steering.x + headTrans->Forward() * steering.y) * Vec3(1, 0, 1);
  _rigidbody->MovePosition(_rigidbody->Position() + way * (speedMovements * time::Delta()));

  Practise(E_TutorialState::移动控制, E_TutorialState::拿取盒子);
  if (std::exchange(firstEnter, false)) TimeManager::Instance()->ReportWithDays("Game", {{"game_action", "move"}});
}

void PMoveAndView::OnViewControl(Vec2 input) {
  if (!canMove) return;
  Practise(E_TutorialState::视角控制, E_TutorialState::移动控制);
  // Added to the aim and not to the head, which lags behind it: no part of a drag is lost, however it is cut up.
  aimPitch = glm::clamp(aimPitch - input.y * pitchShare * sensitivity, -steepestPitch, steepestPitch);
  aimYaw = DeltaAngle(0, aimYaw + input.x * sensitivity);
}

void PMoveAndView::Practise(E_TutorialState lesson, E_TutorialState next) {
  TutorialManager& tutorial = *TutorialManager::Instance();
  if (!tutorial.CheckInWhatState(lesson)) return;
  if (tutorialTimeCount > lessonSeconds) {
    tutorial.SetTutorialStep(next);
    tutorialTimeCount = 0;
  } else {
    tutorialTimeCount += time::Delta();
  }
}

void PMoveAndView::SetAimDis(float dis) {
  headTrans->SetLocalEuler({0, dis, 0});
  AimWhereHeadIs();
}

void PMoveAndView::AimWhereHeadIs() {
  const Vec3 angles = headTrans->LocalEuler();
  aimPitch = DeltaAngle(0, angles.x);
  aimYaw = DeltaAngle(0, angles.y);
}

void PMoveAndView::Jump() {
  if (canMove) _rigidbody->AddImpulse(headTrans->Forward() * jumpForward + Object().Up() * jumpUp);
}

void PMoveAndView::ToLookAt(SceneObject& target, Vec3 lookOffset, float lookTime, Callback<> onMoveEnd) {
  UIManager::Instance()->HideSingleUI(E_UiId::ScreenControl);
  needHandleOnLookEnd = std::move(onMoveEnd);
  myEyes->lookAt = target;
  myEyes->lookOffset = lookOffset;
  CancelCalls(endOfLook);
  CallLater(endOfLook, std::max(lookTime, shortestLook), &PMoveAndView::ResetLookAt);
}

void PMoveAndView::ResetLookAt() {
  myEyes->lookAt = nullptr;
  myEyes->lookOffset = {};
  AimWhereHeadIs();
  UIManager::Instance()->ShowUI(E_UiId::ScreenControl);
  // Last, because it may begin the next look.
  std::exchange(needHandleOnLookEnd, nullptr)();
}
