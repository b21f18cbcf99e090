/*
 * Picks the porter's next box in two phases, told apart by whether lastFundBoxes is empty. The
 * first call fills the list from the scene, and later calls search it for goods to top up. When a
 * search finds nothing the list is cleared and that call returns null; the next one looks round
 * afresh.
 */
#include "npc/staff/BoxChooser.h"

#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"

using namespace engine;

namespace {

Handle<MyBox> Nearest(const std::vector<Handle<MyBox>>& boxes, Vec3 from, const auto& suits) {
  const auto distanceTo = [&](const Handle<MyBox>& box) { return glm::distance(box->Object().Position(), from); };
  Handle<MyBox> nearest;
  for (const Handle<MyBox>& box : boxes) {
    // Tested anew each time, as a remembered box may have been taken or thrown away since. Of two
    // equally near, the earlier in the list wins.
    if (BoxChooser::IsFree(box) && suits(*box) && (!nearest || distanceTo(box) < distanceTo(nearest))) nearest = box;
  }
  return nearest;
}

}  // namespace

bool BoxChooser::IsFree(const Handle<MyBox>& box) { return box && !box->HasBeTake() && !box->IsDiscarded(); }

Handle<MyBox> BoxChooser::FindOneBox(Vec3 porterPosition) {
  const Handle<MyBox> box = lastFundBoxes.empty() ? LookRound(porterPosition) : FindTopUp(porterPosition);
  if (box) {
    lastTakeBox = box;
  } else {
    lastFundBoxes.clear();
  }
  return box;
}

// Appends to the list, so it relies on being called with an empty one.
Handle<MyBox> BoxChooser::LookRound(Vec3 from) {
  for (const char* tag : {"Item_Box", "AD_Box"}) {
    for (const Handle<SceneObject>& object : SceneObject::FindAllByTag(tag)) {
      if (const auto box = object->GetComponent<MyBox>(); IsFree(box)) lastFundBoxes.push_back(box);
    }
  }
  const Handle<MyBox> wanted = Nearest(lastFundBoxes, from, [](const MyBox& box) {
    return RackManager::Instance()->HasAvailableRackForBox(box.CanInRackType(), box.GoodsId());
  });
  // With no rack to take any of them, the nearest free box is fetched all the same.
  return wanted ? wanted : Nearest(lastFundBoxes, from, [](const MyBox&) { return true; });
}

Handle<MyBox> BoxChooser::FindTopUp(Vec3 from) const {
  for (const Handle<RackItem>& rack : RackManager::Instance()->GetAllRacks()) {
    const Handle<RackLayout> stocked = rack->HasGoods() ? rack->GetHasGoodsRackLayout(nullptr) : nullptr;
    if (!stocked) continue;
    // Passes over a rack without an empty layer whose stocked layer is full, such as 6 containers
    // of 6.
    if (!rack->GetEmptyGoodsRackLayout(-1) && stocked->GoodsCount() >= stocked->MaxContainers()) continue;

    const Handle<MyBox> found = Nearest(lastFundBoxes, from, [&](const MyBox& box) {
      return lastTakeBox != box && box.GoodsId() == stocked->GoodsType() &&
             box.CanInRackType() == stocked->ThisCargoType();
    });
    // The order of the racks comes before distance: the first rack that some box suits decides,
    // and nearness counts only among its boxes.
    if (found) return found;
  }
  return nullptr;
}
