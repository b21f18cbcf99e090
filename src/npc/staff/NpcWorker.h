#pragma once

#include "npc/staff/INpcWorker.h"
#include "shopfloor/items/BaseItem.h"

class Npc_Behaviour;

// What the cashier and the porter have in common. Each stands by until the player taps and hires it, and then shows
// under the gaze how long it will stay.
class NpcWorker : public BaseItem, public INpcWorker {
 public:
  void BeingHired(float hiredTime) final;
  bool HasJob() const { return hasJob; }
  // "(2d05h)" or "(4h)".
  std::string RemainingTime2Info() const;

  void OnLookMe(PBehaviour& player) override;
  void OnHandleByPlayer(PBehaviour& player) override;

 protected:
  // The set-up waits for the body.
  void OnCreate() override {}
  // The figure outlives the role, and must not walk home lit.
  void OnDisable() override { LightDown(); }
  void SetUp(Npc_Behaviour& body, E_ItemType type, const std::string& nameKey, float outlineWidth);

  virtual void SaveWorkerData() const = 0;
  // From the hire until it has gone home.
  virtual engine::Routine HandleWorkProcess() = 0;
  engine::Routine MoveProcess(engine::Vec3 targetPos);

  engine::Handle<Npc_Behaviour> myBrain;
  float remainingWorkingTime = 0;  // In clock units.

 private:
  void EyeLineColliderInit(bool /*isTrigger*/) override { AddColliderToSensedByplayer(); }
  void AddColliderToSensedByplayer();

  std::string wokerName;
  bool hasJob = false;
};
