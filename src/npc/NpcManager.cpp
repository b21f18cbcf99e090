/*
 * Keeps the one manager of the scene's people and runs the loop that fills the shop. OnCreate
 * reads the walk lines and starts the street, while the routine from OnStart brings back saved
 * customers and staff before it checks for new ones.
 */
#include "npc/NpcManager.h"

#include "engine/core/Random.h"
#include "npc/body/Npc_Behaviour.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"

using namespace engine;

ENGINE_COMPONENT(NpcManager);

void NpcManager::Describe(Fields& fields) {
  fields("CustomerSpawnPoint", CustomerSpawnPoint);
  fields("CashierSpawnPoint", CashierSpawnPoint);
  fields("npc_Man", npc_Man);
  fields("npc_Woman", npc_Woman);
  fields("maxCount", maxCount);
}

void NpcManager::OnCreate() {
  if (instance) return Object().Destroy();
  instance = this;
  InitLineMap();
  StartRoutine(CreateAllPeople());
}

Routine NpcManager::NpcSpawnProcess() {
  co_await Until([] { return ShopManager::instance && SettlementManager::instance; });
  SpawnNpcFromSaveData();
  // This must precede KeepStaffStandingBy: a fresh cashier would hold the place, and the saved one
  // would not be loaded.
  RestoreStaff();
  hasRestoredPeople = true;
  while (true) {
    // A check that throws is logged and the next still comes; uncaught, the error would end this
    // routine.
    try {
      CustomersSpawnCheck();
    } catch (const std::exception& error) {
      GameTool::LogError("error in spawn customers process", error.what());
    }
    KeepStaffStandingBy();
    co_await Seconds(random::Between(0.5f, 1.5f));
  }
}

Npc_Behaviour& NpcManager::InstantiateNpcAssets(int npcType, Vec3 position, Quat rotation) const {
  const bool isMan = npcType == anySex ? random::Value() <= 0.5f : npcType == man;
  return *(isMan ? npc_Man : npc_Woman)->Instantiate(position, rotation).GetComponent<Npc_Behaviour>();
}
