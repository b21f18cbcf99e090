#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Joystick;
class RigidBody;
class VirtualCamera;
}  // namespace engine

class UIViewInput;
enum class E_TutorialState;

// The player's legs and neck: walks by the joystick or the keys, and turns the head by drags. Both advance with every
// frame and by its length, so they are as smooth as the display and the same at any frame rate.
class PMoveAndView final : public engine::Component {
 public:
  static constexpr float steepestPitch = 45;
  // A vertical drag turns the view by this share of what a horizontal one does.
  static constexpr float pitchShare = 0.9f;

  void Describe(engine::Fields& fields) override;

  // Nothing moves until the controls have handed these over.
  void Init(engine::Handle<engine::Joystick> left, UIViewInput& right);

  // A drag in canvas units.
  void OnViewControl(engine::Vec2 input);
  // Faces that yaw at once, level.
  void SetAimDis(float dis);
  void Jump();
  // Hides the controls and holds the view on the target, for two seconds at least. The view then stays there.
  void ToLookAt(engine::SceneObject& target, engine::Vec3 lookOffset, float lookTime, engine::Callback<> onMoveEnd);

  engine::SceneObject& Head() const { return *headTrans; }

  float sensitivity = 0;  // Degrees to a canvas unit.
  bool canMove = true;
  float speedMovements = 5;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void TurnHead();
  void Walk();
  engine::Vec2 Steering() const;
  void AimWhereHeadIs();
  void ResetLookAt();
  void Practise(E_TutorialState lesson, E_TutorialState next);

  engine::Handle<engine::SceneObject> headTrans;
  engine::Handle<engine::VirtualCamera> myEyes;
  engine::Handle<engine::RigidBody> _rigidbody;
  engine::Handle<engine::Joystick> leftController;

  // Where the head is turning to.
  float aimPitch = 0;
  float aimYaw = 0;
  float tutorialTimeCount = 0;
  bool firstEnter = false;  // The day's first walk is still to be reported.
  engine::Callback<> needHandleOnLookEnd;
};
