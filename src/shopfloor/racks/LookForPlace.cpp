/*
 * Casts the gaze in each late update and moves the held item to the grid point for the hit, or for
 * the gaze's end.
 */
#include "shopfloor/racks/LookForPlace.h"

#include "engine/physics/Physics.h"

using namespace engine;

ENGINE_COMPONENT(LookForPlace);

namespace {

constexpr float maxOffset = 5;
constexpr float gridSize = 0.1f;

// Rounds down to the grid: 0.27 becomes 2.2 cells, then 2, then 0.2.
float OnGrid(float value) { return static_cast<float>(RoundToInt((value - gridSize / 2) / gridSize)) * gridSize; }

}  // namespace

void LookForPlace::OnLateUpdate() {
  if (!onHoldItem) return;
  static const LayerMask floor = LayerMask::Of({"CanSetArea"});
  const SceneObject& head = headTf ? *headTf : Object();
  const Ray gaze{head.Position(), head.Forward()};
  const auto hit = physics::Raycast(gaze, maxOffset, floor);
  const Vec3 target = hit ? hit->point : gaze.At(maxOffset);
  onHoldItem->SetPosition({OnGrid(target.x), Object().Position().y, OnGrid(target.z)});
}
