#include "shopfloor/building/CityManager.h"

#include "foundation/GameTool.h"

using namespace engine;

ENGINE_COMPONENT(CityManager);

namespace {

void Switch(Handle<SceneObject> object, bool on, std::string_view what) {
  if (object) return object->SetActive(on);
  GameTool::LogError(fmt::format("{} object is missing in CityManager.", what));
}

}  // namespace

void CityManager::Describe(Fields& fields) {
  fields("superMarket", superMarket);
  fields("trashCanPos", trashCanPos);
  fields("prizeWheel", prizeWheel);
  fields("treeOnPrizeWheelPos", treeOnPrizeWheelPos);
}

void CityManager::OnCreate() {
  if (instance) return Destroy();
  instance = this;
}

void CityManager::OnStart() {
  Switch(superMarket, true, "SuperMarket");
  Switch(trashCanPos, true, "TrashCanPos");
  Switch(prizeWheel, false, "PrizeWheel");
}

void CityManager::SetPrizeWheelEnable(bool on) const {
  prizeWheel->SetActive(on);
  treeOnPrizeWheelPos->SetActive(!on);
}
