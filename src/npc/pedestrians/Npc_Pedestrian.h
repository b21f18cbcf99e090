#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"
#include "npc/pedestrians/LineCursor.h"

class Npc_Behaviour;

// The role of a passer-by, who walks a line of the street in curves from point to point and swerves from whoever it
// touches. At the line's end it changes clothes and starts on another, as somebody new.
class Npc_Pedestrian : public engine::Component, public engine::TriggerListener {
 public:
  void Initialization(Npc_Behaviour& behaviour) { myBrain = behaviour; }
  void StartWandering(LineCursor walkMap, engine::Vec3 startPos);

  engine::Event<> onMove2End;

 private:
  void OnLateUpdate() override { MoveBehaviour(); }
  void OnTriggerEnter(engine::Collider& other) override { CheckDirection(other); }
  void OnTriggerStay(engine::Collider& other) override { CheckDirection(other); }

  void MoveBehaviour();
  void RequestNextPos();
  void CheckDirection(const engine::Collider& other);
  void ClearAvoid() { avoidAngle = 0; }

  engine::Handle<Npc_Behaviour> myBrain;
  LineCursor mapLineID;
  bool isOnLine = false;
  engine::Vec3 moveTarget;
  float avoidAngle = 0;
};
