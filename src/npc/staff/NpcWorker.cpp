/*
 * Holds what workers share: the name and remaining time shown under the gaze, the tap that offers
 * them for hire, and the hire itself. BeingHired adds time and starts HandleWorkProcess once.
 */
#include "npc/staff/NpcWorker.h"

#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Outline.h"
#include "engine/text/Format.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/PlayerReach.h"
#include "foundation/tools/Logging.h"
#include "npc/body/Npc_Behaviour.h"

using namespace engine;

void NpcWorker::SetUp(Npc_Behaviour& body, E_ItemType type, const std::string& nameKey, float outlineWidth) {
  myBrain = body;
  myType = type;
  openUi = E_UiId::HireWorker;
  // The name comes through the callback, and OnLookMe reads it at each look, so a later text shows
  // from then on.
  GetLocalizationAndListener(nameKey, {this, [this](const std::string& text) { wokerName = text; }});

  myLight = body.AniCtrl().Object().AddComponent<Outline>();
  f_defaultOutLineWidth = outlineWidth;
  OutLineInit(nullptr);
}

void NpcWorker::AddColliderToSensedByplayer() {
  const NavAgent& agent = *myBrain->NavCtrl();
  auto& collider = Object().GetOrAddComponent<BoxCollider>();
  collider.SetSize({agent.radius, agent.height, agent.radius});
  // Half the height, less the agent's offset: 1.8 high with an offset of 0.1 puts the centre at
  // 0.8.
  collider.SetCenter({0, agent.height / 2 - agent.baseOffset, 0});
  collider.SetTrigger(true);
}

void NpcWorker::BeingHired(float hiredTime) {
  LightDown();
  // Time overrun is not charged to the new hire: -5 left plus 100 gives 100, before the clamp.
  remainingWorkingTime = reach::workingTime.Clamp(std::max(remainingWorkingTime, 0.0f) + hiredTime);
  SaveWorkerData();
  // A second hire only lengthens the time; another routine would work alongside the first.
  if (!std::exchange(hasJob, true)) StartRoutine(HandleWorkProcess());
}

std::string NpcWorker::RemainingTime2Info() const {
  constexpr int hoursInDay = 24;
  // If an hour were 60 units, 3180 would be 53 hours, shown as "(2d05h)".
  const int hours = static_cast<int>(remainingWorkingTime) / (GameDefine::OneDayTime / hoursInDay);
  return hours < hoursInDay ? Format("({0}h)", hours) : Format("({0}d{1:D2}h)", hours / hoursInDay, hours % hoursInDay);
}

void NpcWorker::OnLookMe(PBehaviour& player) {
  // Built anew from wokerName, or the times would pile up behind the name.
  myName = wokerName;
  if (remainingWorkingTime > 0) myName += "(" + RemainingTime2Info() + ")";
  BaseItem::OnLookMe(player);
}

void NpcWorker::OnHandleByPlayer(PBehaviour& player) {
  if (hasJob) return;
  BaseItem::OnHandleByPlayer(player);
  EventDispatcher::TriggerEvent(E_MessageType::OnWokerChoose, *this);
}

Routine NpcWorker::MoveProcess(Vec3 targetPos) {
  targetPos.y = Object().Position().y;
  myBrain->NavigateTo(targetPos);
  // Ends when the walk does, which need not mean that the target was reached.
  co_await While([this] { return myBrain->OnNavMove(); });
}
