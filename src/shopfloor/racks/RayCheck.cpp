/*
 * Casts five rays down through the check box, in the fixture's local space, and reports through
 * OnCheckOver whether all of them found permitted floor.
 */
#include "shopfloor/racks/RayCheck.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Starting 5 above the fixture's origin, a ray of length 10 ends 5 below it.
constexpr float checkDis = 2 * RayCheck::rayHeight;
constexpr size_t mostHits = 8;

}  // namespace

void RayCheck::SetNeedCheck(bool on) {
  needCheck = on;
  GetComponent<BoxCollider>()->SetEnabled(!on);  // Or the rays would find the carried fixture itself.
}

void RayCheck::OnUpdate() {
  if (needCheck) Check();
}

void RayCheck::Check() const {
  const BoxCollider& cBox = *GetComponent<BoxCollider>();
  const Vec3 size = cBox.Size();
  const Vec3 center = cBox.Center();
  const float front = center.z - size.z / 2;
  const float back = center.z + size.z / 2;
  // For a centred box 3 wide and 2 deep, the first two points lie at (-1, -1) and (1, 1) in x and
  // z.
  const Vec3 checkPos[] = {{-size.x / 3, rayHeight, front},
                           {size.x / 3, rayHeight, back},
                           {size.x / 2, rayHeight, front * 2 / 3},
                           {-size.x / 2, rayHeight, back / 3},
                           {center.x, rayHeight, center.z}};
  OnCheckOver(std::ranges::all_of(checkPos, [this](Vec3 origin) { return AnalyzeCheckObj(origin); }));
}

bool RayCheck::AnalyzeCheckObj(Vec3 localOrigin) const {
  static const Layer forbidden = Layer::Named("NoSetArea");
  const auto hits = physics::RaycastAll({Object().ToWorld(localOrigin), -Object().Up()}, checkDis, layerMask, mostHits);
  // No hit means no floor, which also fails. The mask given to Init must include NoSetArea, or its
  // colliders go unnoticed.
  return !hits.empty() &&
         std::ranges::none_of(hits, [](const RayHit& hit) { return hit.collider->Object().GetLayer() == forbidden; });
}
