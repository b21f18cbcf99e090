#pragma once

#include <optional>

#include "engine/assets/Asset.h"
#include "engine/physics/Volume.h"
#include "shopfloor/items/OutLineItem.h"

namespace engine {
struct Material;
class MeshRenderer;
}  // namespace engine

class RayCheck;

// A fixture that can be picked up, carried, turned and put down. While it is carried a ghost and a footprint stand for
// it, green or red as the spot is free or taken.
//
// Its template has the children "NormalMode", "MoveMode" and "UseArea", each with a "模型", and "OtherCheck". The ghost
// wears the material for a free spot and the footprint the one for a taken spot.
class BaseMovableItem : public OutLineItem {
 public:
  enum class MovableItemState {
    未放置,  // loose, as it was delivered
    置立,    // placed
    移动中,  // carried
  };

  // The quarter turn nearest to a yaw.
  static float FindClosestAngle(float angle);

  void Describe(engine::Fields& fields) override;

  MovableItemState CurrentState() const { return myState; }
  bool IsOnFreeSpot() const { return isCanSet; }
  // Its local pose; or, while a placed one is carried or on its way back, the pose that it was picked up from.
  engine::Vec3 GetOriginPosition() const { return startMovePose ? startMovePose->position : Object().LocalPosition(); }
  engine::Quat GetOriginRotation() const { return startMovePose ? startMovePose->rotation : Object().LocalRotation(); }

  // False, with a tip, when it cannot be placed where it is.
  virtual bool SwitchPlaceMode(MovableItemState newState, bool cancelHandle, bool needSave);
  void SetPlaceRotate(float degrees);
  // A placed one goes back to where it stood; a loose one drops.
  void CancelPlace() { SwitchPlaceMode(lastState, true, true); }
  // The solid fixture, as it stands now.
  engine::Volume BodyVolume() const;
  // The fixture with the room in front of it, which no other may take.
  engine::Volume CheckVolume() const;
  // While another fixture is carried: shows the footprint, and keeps that fixture off.
  void SetUserAreaShow(bool show);

 protected:
  void OnCreate() override;
  // Takes the placed state without any switch, as a fixture does that is restored.
  void StandInPlace();
  const engine::MeshRenderer& UsedAreaRenderer() const { return *mr_UsedArea; }

 private:
  struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
  };

  void FitFootprint(engine::Vec3 modelBonds);
  void PickUp();
  void GoBack();
  void SetNavObstacle();
  void SwitchModelShowCanSetState(bool canSet);

  MovableItemState myState = MovableItemState::未放置;
  MovableItemState lastState = MovableItemState::未放置;
  engine::Handle<engine::SceneObject> normalModeObj, moveModeObj, usedAreaObj, checkObj;
  engine::Handle<engine::MeshRenderer> normalModel, mr_MoveMode, mr_UsedArea;
  engine::Handle<RayCheck> checkScript;
  engine::LayerMask checkLayerMask;
  engine::Asset<engine::Material> canMaterial, noMaterial;
  // Where a placed fixture was picked up, until it is placed anew or is back there.
  std::optional<Pose> startMovePose;
  bool isCanSet = false;
  bool onRotate = false;  // The snap turn of the pick-up is running.
};
