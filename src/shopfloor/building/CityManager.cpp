/*
 * Sets the town's fixed objects to their starting state and lets other code reach the wheel's
 * switch through `instance`.
 */
#include "shopfloor/building/CityManager.h"

#include "foundation/GameTool.h"

using namespace engine;

ENGINE_COMPONENT(CityManager);

namespace {

void Switch(Handle<SceneObject> object, bool on, std::string missing) {
  if (object) return object->SetActive(on);
  GameTool::LogError(std::move(missing));
}

}  // namespace

void CityManager::Describe(Fields& fields) {
  fields("superMarket", superMarket);
  fields("trashCanPos", trashCanPos);
  fields("prizeWheel", prizeWheel);
  fields("treeOnPrizeWheelPos", treeOnPrizeWheelPos);
}

void CityManager::OnCreate() {
  // The first manager keeps the role, and a second one removes itself before it can replace the
  // handle.
  if (instance) return Destroy();
  instance = this;
}

void CityManager::OnStart() {
  Switch(superMarket, true, "SuperMarket object is missing in CityManager.");
  Switch(trashCanPos, true, "TrashCanPos object is missing in CityManager.");
  // The wheel starts hidden. The tree is left as it is until SetPrizeWheelEnable swaps the two.
  Switch(prizeWheel, false, "PrizeWheel object is missing in CityManager.");
}

void CityManager::SetPrizeWheelEnable(bool on) const {
  prizeWheel->SetActive(on);
  treeOnPrizeWheelPos->SetActive(!on);
}
