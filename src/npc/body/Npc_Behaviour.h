#pragma once

#include <string>
#include <string_view>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/tools/Logging.h"

namespace engine {
class Animator;
class NavAgent;
class RigidBody;
}  // namespace engine

class Npc_Cashier;
class Npc_Customer;
class Npc_Dressed;
class Npc_Pedestrian;
class Npc_Remover;

// The body that every person has: it walks, turns, wears an outfit and finds the way home. What the person wants is
// decided by a role, a second component of which there is one at a time.
class Npc_Behaviour : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  const std::string& ID() const { return myID; }
  // True for a man.
  bool Sex() const { return sex; }
  // The same, as saves and NpcManager count it.
  int NpcType() const { return sex ? 1 : 0; }

  engine::Animator& AniCtrl() const { return *aniCtrl; }
  // A pedestrian has the first, everybody else the second.
  engine::Handle<engine::RigidBody> BodyCtrl() const { return bodyCtrl; }
  engine::Handle<engine::NavAgent> NavCtrl() const { return navCtrl; }

  // Roles. Each ends the one before it.

  Npc_Pedestrian& BePedestrian();
  // The caller dresses the customer, or has it load its record.
  Npc_Customer& BeCustomer(const std::string& npcID);
  Npc_Cashier& BeCashier();
  // The caller dresses and initialises the porter.
  Npc_Remover& BeRemover();
  // Walks off down the street and is destroyed at its end.
  void GoBackHome();
  std::string_view NpcTypeName() const { return role ? roleName : "无"; }

  // Moving

  // Getting as near as one can counts as arriving, and so does a walk that has come no nearer for some seconds: the
  // role sees where the person stands, and does what a person would. A walk that is sent elsewhere keeps its arrival
  // action.
  void NavigateTo(engine::Vec3 targetPos, engine::Callback<> onMove2Target = nullptr);
  bool OnNavMove() const { return onNavMove; }
  void RoteFaceTarget(engine::Handle<engine::SceneObject> target);
  // Takes the target's own heading.
  void RoteWithTargetRot(engine::Handle<engine::SceneObject> target);
  bool OnRotating() const { return turn.IsRunning(); }

  // Looks

  engine::Handle<Npc_Dressed> Dressed() const;
  void RenewDressed(bool isCashier);
  void LoadDressed(const std::string& dressedID, bool isWaiter);
  // Resets the animator and sets off all its triggers.
  void AnimatiorFunction();

  void NpcLog(std::string_view text, LogLevel level = LogLevel::Info) const;

 protected:
  void OnCreate() override;

 private:
  enum class BodyMode { Physics, Navigation };

  template <class Role>
  Role& TakeRole(std::string_view name, BodyMode mode, const std::string& label);
  void SetBodyEnable(BodyMode mode);
  engine::Routine MonitorNavigationProgress();
  void InterruptTurn();
  void TurnTo(engine::Quat rotation);
  void OnFootDown();

  bool sex = false;

  std::string myID;
  engine::Handle<engine::Animator> aniCtrl;
  engine::Handle<engine::RigidBody> bodyCtrl;
  engine::Handle<engine::NavAgent> navCtrl;
  engine::Handle<engine::Component> role;
  std::string_view roleName;
  bool onNavMove = false;
  engine::Event<> onArrival;
  engine::Tween turn;
};
