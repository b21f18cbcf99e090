/*
 * Moves, turns and dresses a person on behalf of its role. NavigateTo hands the steering to the
 * agent and starts one routine that watches the walk until it arrives, stalls or loses its agent.
 * Turns on the spot are tweens, which a new walk kills so that the two do not both set the
 * rotation. onNavMove and onArrival belong to the walk under way and are reset before its arrival
 * actions run.
 */
#include "npc/body/Npc_Behaviour.h"

#include <tuple>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Volume.h"
#include "engine/text/Format.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/GameDefine.h"
#include "npc/body/NpcAnimationEvents.h"
#include "npc/body/Npc_Dressed.h"
#include "npc/body/PersonAnimation.h"

using namespace engine;
using namespace PersonAnimation;

ENGINE_COMPONENT(Npc_Behaviour);

namespace {

// A walk that has come no nearer by this much for this long, waiting and going round as it could, has come as near as
// it can get.
constexpr float headway = 0.5f;
constexpr double noHeadwaySeconds = 8;

}  // namespace

void Npc_Behaviour::Describe(Fields& fields) {
  fields("sex", sex);
  fields("OnFootDown", this, &Npc_Behaviour::OnFootDown);
}

void Npc_Behaviour::OnCreate() {
  Object().SetLayer(Layer::Named("NPC"));
  aniCtrl = Object().GetComponentInChildren<Animator>();
  aniCtrl->Object().GetOrAddComponent<NpcAnimationEvents>();  // The clips call its relays.
  aniCtrl->SetInt(mainState, standing);
  aniCtrl->SetFloat(genderType, sex ? 1 : 0);
}

void Npc_Behaviour::NavigateTo(Vec3 targetPos, Callback<> onMove2Target) {
  if (!navCtrl) return NpcLog("检查逻辑！没有导航网格状态下调用导航移动", LogLevel::Error);
  if (onNavMove) NpcLog("在导航状态下，更新了前往的目的点", LogLevel::Warning);

  turn.Kill();  // The agent steers from here on.
  navCtrl->SetEnabled(true);
  navCtrl->SetDestination(targetPos);
  // Actions add up: a walk redirected before it arrives runs the earlier ones as well as this one
  // at the new goal.
  onArrival.Add(std::move(onMove2Target));
  aniCtrl->SetInt(mainState, walking);
  // A redirected walk keeps the routine it has, which notices the changed destination by itself. A
  // second routine would compete for the same arrival actions.
  if (!std::exchange(onNavMove, true)) StartRoutine(MonitorNavigationProgress());
}

Routine Npc_Behaviour::MonitorNavigationProgress() {
  const auto canWalk = [this] { return navCtrl && navCtrl->IsEnabled(); };
  std::optional<Vec3> goal;
  float nearest = 0;
  double nearestSince = 0;
  const auto makesHeadway = [&] {
    const float left = navCtrl->RemainingDistance();
    // The empty goal makes the first pass set the marks, and a new destination sets them afresh.
    // With 10 units left, reaching 9.6 changes nothing, while 9.4 becomes the new mark and
    // restarts the 8 seconds.
    if (navCtrl->Destination() != goal || left < nearest - headway) {
      std::tie(goal, nearest, nearestSince) = std::tuple(navCtrl->Destination(), left, time::Now());
    }
    // A path still being worked out is no stall, however long it takes.
    return navCtrl->IsPathPending() || time::Now() - nearestSince < noHeadwaySeconds;
  };
  // The agent forgets its destination when it arrives.
  co_await While([&] { return canWalk() && navCtrl->Destination() && makesHeadway(); });
  // A destination that is still set means the walk stalled. It is stopped here and then treated as
  // an arrival.
  if (canWalk() && navCtrl->Destination()) {
    NpcLog("走不过去，停在这里");
    navCtrl->Stop();
  }

  // Flag and actions are cleared before the actions run, because an action may call NavigateTo.
  // Cleared afterwards, the new walk would lose its own arrival action and its flag.
  onNavMove = false;
  const Event<> actions = std::exchange(onArrival, {});
  // Without a working agent the walk was cut off, not completed, so its actions are dropped. The
  // animator is left alone too, as BePedestrian may just have set it to walking.
  if (!canWalk()) co_return;
  aniCtrl->SetInt(mainState, standing);
  actions();
}

void Npc_Behaviour::RoteFaceTarget(Handle<SceneObject> target) {
  if (!target) return NpcLog("转向目标为空", LogLevel::Error);
  InterruptTurn();
  const Vec3 direction = Normalized((target->Position() - Object().Position()) * onTheLevel);
  // A target straight above or below gives no heading, so the person keeps the present one.
  if (direction != Vec3(0)) TurnTo(LookRotation(direction));
}

void Npc_Behaviour::RoteWithTargetRot(Handle<SceneObject> target) {
  if (!target) return NpcLog("同步旋转目标为空", LogLevel::Error);
  InterruptTurn();
  TurnTo(FromEuler({0, target->Euler().y, 0}));
}

void Npc_Behaviour::InterruptTurn() {
  if (OnRotating()) NpcLog("旋转状态下，更新了旋转面向目标", LogLevel::Warning);
  turn.Kill();
}

void Npc_Behaviour::TurnTo(Quat rotation) {
  // The time grows with the angle, so a half turn takes twice as long as a quarter turn. The
  // agent's angularSpeed uses the same constant.
  const float seconds = AngleBetween(Object().Rotation(), rotation) / GameDefine::NPC_ROTE_SPEED;
  turn = tween::TurnTo(Object(), rotation, seconds).Eased(Ease::OutCirc).Named("NPC_Rotation");
}

// A missing outfit component is logged here, and the callers then leave the looks as they are.
Handle<Npc_Dressed> Npc_Behaviour::Dressed() const {
  const auto dressed = GetComponent<Npc_Dressed>();
  if (!dressed) NpcLog("Npc对象没挂载穿着管理", LogLevel::Error);
  return dressed;
}

void Npc_Behaviour::RenewDressed(bool isCashier) {
  if (const auto dressed = Dressed()) dressed->PickDress(isCashier);
}

void Npc_Behaviour::LoadDressed(const std::string& dressedID, bool isWaiter) {
  if (const auto dressed = Dressed()) dressed->PickDressByID(dressedID, isWaiter);
}

void Npc_Behaviour::AnimatiorFunction() {
  aniCtrl->SetInt(mainState, standing);
  for (const char* name : {pickTrigger, reactionTrigger, payTrigger, cashCollectTrigger}) aniCtrl->SetTrigger(name);
  for (const char* name : {pickType, genderType, walkType, walkStyleType}) aniCtrl->SetFloat(name, 0);
  aniCtrl->SetFloat(waitingType, random::Value());
}

void Npc_Behaviour::OnFootDown() {
  // A figure without a role is only scenery.
  if (role) AudioManager::Instance()->PlayFXAudio("脚步声", Object().Position());
}

void Npc_Behaviour::NpcLog(std::string_view text, LogLevel level) const {
  std::string line = Format("NPC:{0}>>>>>>>>>{1}", Object().Name(), text);
  switch (level) {
    case LogLevel::Info: return GameTool::Log(std::move(line));
    case LogLevel::Warning: return GameTool::LogWarning(std::move(line));
    case LogLevel::Error: return GameTool::LogError(std::move(line));
  }
}
