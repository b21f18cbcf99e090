#include "npc/NpcManager.h"

#include "engine/core/Random.h"
#include "npc/body/Npc_Behaviour.h"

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

void NpcManager::SetCustomerCanBuyProductsMaxCount(int count) {
  if (count > 0) customerCanBuyProductsMaxCount = count;
}

Npc_Behaviour& NpcManager::InstantiateNpcAssets(int npcType, Vec3 position, Quat rotation) const {
  const bool isMan = npcType == anySex ? random::Value() <= 0.5f : npcType == man;
  return *(isMan ? npc_Man : npc_Woman)->Instantiate(position, rotation).GetComponent<Npc_Behaviour>();
}
