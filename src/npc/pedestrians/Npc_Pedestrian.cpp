/*
 * Walks a passer-by along a line of points, turning gradually and always stepping the way it
 * faces, which bends its path into curves. MoveBehaviour runs each late update and asks
 * RequestNextPos for a new point when the present one is near. At the line's end isOnLine goes off
 * until StartWandering puts the figure on another line.
 */
#include "npc/pedestrians/Npc_Pedestrian.h"

#include <numbers>

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "foundation/config/GameDefine.h"
#include "foundation/tools/DebugDrawing.h"
#include "npc/NpcManager.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonalSpace.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

namespace {

// The share of the remaining angle turned in a second: a frame of 1/60 second covers about 5
// percent. Frames longer than about 0.32 seconds are clamped to the whole turn.
constexpr float turnSharePerSecond = std::numbers::pi_v<float>;
constexpr float reachedWithin = 0.5f;
constexpr float swerveDegrees = 45;
constexpr float swerveSeconds = 0.3f;

}  // namespace

void Npc_Pedestrian::StartWandering(LineCursor walkMap, Vec3 startPos) {
  mapLineID = std::move(walkMap);
  isOnLine = true;
  Object().SetPosition(startPos);
  RequestNextPos();

  // Somebody who is put on the line sets off along it, and not in a loop through the houses beside it.
  if (isOnLine && glm::distance(startPos, moveTarget) < reachedWithin) {
    // The second request may itself reach the end of the line, hence the test before turning.
    RequestNextPos();
    if (isOnLine) Object().LookAt(moveTarget);
  }
}

void Npc_Pedestrian::RequestNextPos() {
  if (!isOnLine) return;
  if (NpcManager::instance->NextPos(mapLineID, moveTarget)) {
    // Cleared first, because the figure is still near its old target and MoveBehaviour asks again
    // each frame; each time would start another search for a line.
    isOnLine = false;
    onMove2End();
    StartRoutine(NpcManager::instance->SomeoneNeedNewStart(*this, mapLineID.line));
    myBrain->RenewDressed(false);
  }
  // Keeps the target level with the figure. A point more than 0.5 higher or lower would never
  // count as reached.
  moveTarget.y = Object().Position().y;
}

void Npc_Pedestrian::MoveBehaviour() {
  const auto clock = TimeManager::Instance();
  if (!myBrain || !clock) return;
  myBrain->AniCtrl().SetSpeed(clock->IsPause() ? 0 : 1);

  const Vec3 position = Object().Position();
  Quat goal = FromEuler({0, avoidAngle, 0});
  // On the very spot there is no direction to look in, and the goal is the swerve alone.
  if (const Vec3 direction = Normalized(moveTarget - position); direction != Vec3(0)) goal *= LookRotation(direction);

  const float seconds = clock->DeltaTime();
  RigidBody& body = *myBrain->BodyCtrl();
  body.MoveRotation(glm::normalize(glm::slerp(Object().Rotation(), goal, Clamp01(seconds * turnSharePerSecond))));
  // A figure that has been held up is waited for.
  if (!Object().GetComponentInChildren<PersonalSpace>()->IsLeftBehind()) {
    body.MovePosition(position + Object().Forward() * GameDefine::NPC_MOVE_SPEED * seconds);
  }

  if (glm::distance(position, moveTarget) < reachedWithin) RequestNextPos();
  GameTool::DrawLine(position, moveTarget, {0, 0, 0});
}

void Npc_Pedestrian::CheckDirection(const Collider& other) {
  // A lasting touch calls this again and again. The swerve under way runs its 0.3 seconds, and
  // only then can the side be judged anew.
  if (avoidAngle != 0) return;
  const bool isOnTheLeft = glm::dot(other.Object().Position() - Object().Position(), Object().Right()) < 0;
  avoidAngle = isOnTheLeft ? swerveDegrees : -swerveDegrees;
  CallLater("ClearAvoid", swerveSeconds, &Npc_Pedestrian::ClearAvoid);
}
