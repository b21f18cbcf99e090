/*
 * Switches a person from one role to another and gives the body what that role needs: a kinematic
 * rigid body for a pedestrian, a navigation agent for everybody else. TakeRole does the exchange,
 * and the public methods add what is particular to their role. Going home is a pedestrian's walk
 * that ends in the person's destruction.
 */
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/text/Format.h"
#include "foundation/config/GameDefine.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/body/PersonAnimation.h"
#include "npc/customers/Npc_Customer.h"
#include "npc/pedestrians/Npc_Pedestrian.h"
#include "npc/staff/Npc_Cashier.h"
#include "npc/staff/Npc_Remover.h"

using namespace engine;

namespace {

constexpr float usualStoppingDistance = 0.3f;

// The two points of the line that lie on either side of the door.
const LineCursor waysHome[] = {{"Line00", 2, LineCursor::backwards}, {"Line00", 3, LineCursor::forwards}};

}  // namespace

template <class Role>
Role& Npc_Behaviour::TakeRole(std::string_view name, BodyMode mode, const std::string& label) {
  if (role) {
    // Disabled first, so that the old role is already switched off when the new one is added.
    role->SetEnabled(false);
    role->Destroy();
  }
  // The body is changed before the role is added, so the new role finds its agent or rigid body in
  // place.
  SetBodyEnable(mode);
  Object().SetName(Format("【{0}】@{1}", name, label));
  roleName = name;
  Role& newRole = Object().AddComponent<Role>();
  role = newRole;
  return newRole;
}

void Npc_Behaviour::SetBodyEnable(BodyMode mode) {
  if (mode == BodyMode::Physics) {
    // Clearing the handle also ends a walk under way: MonitorNavigationProgress finds no agent and
    // drops the arrival actions.
    if (const auto agent = std::exchange(navCtrl, nullptr)) agent->Destroy();
    bodyCtrl = Object().GetOrAddComponent<RigidBody>();
    bodyCtrl->SetKinematic(true);
    return;
  }
  if (const auto body = std::exchange(bodyCtrl, nullptr)) body->Destroy();
  // From one navigating role to another the agent stays, so the settings below are applied only to
  // a new one.
  if (navCtrl) return;
  navCtrl = Object().AddComponent<NavAgent>();
  navCtrl->stoppingDistance = usualStoppingDistance;
  navCtrl->angularSpeed = GameDefine::NPC_ROTE_SPEED;
  navCtrl->speed = GameDefine::NPC_MOVE_SPEED;
}

Npc_Pedestrian& Npc_Behaviour::BePedestrian() {
  auto& pedestrian = TakeRole<Npc_Pedestrian>("路人", BodyMode::Physics, std::to_string(Object().InstanceId()));
  // TakeRole has just built this name from the role and the instance number, so it can be copied
  // only now. A customer's ID is given instead, and is set before the role is added.
  myID = Object().Name();
  pedestrian.Initialization(*this);
  aniCtrl->SetInt(PersonAnimation::mainState, PersonAnimation::walking);
  return pedestrian;
}

Npc_Customer& Npc_Behaviour::BeCustomer(const std::string& npcID) {
  myID = npcID;
  auto& customer = TakeRole<Npc_Customer>("顾客", BodyMode::Navigation, npcID);
  customer.Initialization(*this);
  return customer;
}

Npc_Cashier& Npc_Behaviour::BeCashier() {
  auto& cashier = TakeRole<Npc_Cashier>("收银", BodyMode::Navigation, std::to_string(Object().InstanceId()));
  // CreateCashierNpc may replace this outfit with a saved one afterwards.
  RenewDressed(true);
  cashier.Initialization(*this);
  return cashier;
}

Npc_Remover& Npc_Behaviour::BeRemover() {
  return TakeRole<Npc_Remover>("搬运", BodyMode::Navigation, std::to_string(Object().InstanceId()));
}

void Npc_Behaviour::GoBackHome() {
  Npc_Pedestrian& pedestrian = BePedestrian();
  pedestrian.onMove2End.Add(this, [this] { Object().Destroy(); });
  // The walk starts where the person stands and joins the line at point 2 or 3, in the direction
  // that leads away from the door. This relies on a walk line named Line00 with at least four
  // points.
  pedestrian.StartWandering(random::Pick(waysHome), Object().Position());
}
