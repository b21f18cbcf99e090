/*
 * Builds the row of walls, switches the lamps with the time of day, answers where the door is and
 * offers a temporary cashier. Upgrade and clock messages drive the walls and lamps, and the
 * handlers are also called once at startup because a message only reports a change. `instance` is
 * set in OnStart after the walls and the settlement component are ready, so code that runs earlier
 * can't rely on it.
 */
#include "shopfloor/building/ShopManager.h"

#include "engine/core/Random.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/UnlockData.h"
#include "npc/NpcManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(ShopManager);

namespace {

constexpr float wallThickness = 1.7f;
constexpr float doorRange = 2.5f;
constexpr int cashierOffer = 0;

}  // namespace

void ShopManager::Describe(Fields& fields) {
  fields("doorTransform", doorTransform);
  fields("lights", lights);
  fields("wallCount", wallCount);
  fields("wallPrefab", wallPrefab);
}

void ShopManager::OnCreate() {
  EventDispatcher::AddListener(E_MessageType::OnUpgradeLicense, this, &ShopManager::OnShopSpaceLevelUp);
  EventDispatcher::AddListener(E_MessageType::OneTimeChange, this, [this](int state) { LightsSwitch(state == 0); });
  // Applies the present time of day, which the listener above would not report until the next
  // change.
  LightsSwitch(TimeManager::Instance()->IsNight());
}

void ShopManager::OnStart() {
  ShopWallInit();
  Object().AddComponent<SettlementManager>().Initialization();
  instance = this;
  CallLater("CheckTemporaryHireWorker", 5, &ShopManager::CheckTemporaryHireWorker);
}

void ShopManager::ShopWallInit() try {
  if (!wallPrefab) return GameTool::LogError("商店管理：隔离墙预制体为空！");
  wallPrefab->SetLayer(Layer::Named("NoSetArea"));
  // The prefab itself is wall 0, so the loop starts at 1.
  walls = {wallPrefab};
  for (int i = 1; i < wallCount; ++i) {
    // Walls run towards the object's left, so wall 3 stands 3 * 1.7 = 5.1 from the first.
    const Vec3 position = wallPrefab->Position() - Object().Right() * (static_cast<float>(i) * wallThickness);
    walls.emplace_back(wallPrefab->Instantiate(position, wallPrefab->Rotation(), Object()));
  }
  OnShopSpaceLevelUp(UnlockData::LevelOnThisTime(LicenseKind::space), LicenseKind::space);
} catch (const std::exception&) {
  GameTool::LogError("商店管理：隔离墙初始化错误，已停止隔离墙的初始化");
  // Thrown on after logging, so OnStart stops here and `instance` stays unset.
  throw;
}

void ShopManager::OnShopSpaceLevelUp(int level, const std::string& type) {
  if (walls.empty()) return GameTool::LogError("Walls is null!");
  if (type != LicenseKind::space) return;
  // The level is the number of walls taken away from the start of the row: level 3 hides walls 0
  // to 2, and a level of wallCount or more hides them all.
  for (int i = 0; i < std::ssize(walls); ++i) walls[i]->SetActive(i >= level);
}

void ShopManager::LightsSwitch(bool on) const {
  for (const auto& lamp : lights) lamp->SetActive(on);
}

Vec3 ShopManager::DoorPos() {
  // Looked up on first use when the field was left empty, then kept for later calls.
  if (!doorTransform) doorTransform = GameTool::FindTheChild(Object(), "门口位置");
  if (doorTransform) return doorTransform->Position();
  GameTool::LogError("门位置获取失败！");
  return {};
}

Vec3 ShopManager::DoorPosRandomRange() {
  const float distance = doorRange * std::sqrt(random::Value());  // Even over the area, not over the radius.
  return DoorPos() + FromEuler({0, random::Between(0, 360), 0}) * axis::forward * distance;
}

void ShopManager::StorageDestroy() { GameDefine::p_Control->SaleRack(); }

void ShopManager::CheckTemporaryHireWorker() {
  if (UnlockData::CheckServerLockByName(ServiceName::cashier) || TimeManager::Instance()->FirstTimeEnterGameToday() ||
      NpcManager::instance->CashierCount() != 0 || !TutorialManager::Instance()->AllowsCashier()) {
    return;
  }
  UIManager::Instance()->ShowUI(E_UiId::TempHireCashier);
  EventDispatcher::TriggerEvent(E_MessageType::OnSetTempHireWoker, cashierOffer);
}
