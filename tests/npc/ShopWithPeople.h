#pragma once

#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "npc/NpcManager.h"
#include "npc/body/PersonalSpace.h"
#include "npc/customers/Npc_Customer.h"
#include "shopfloor/Shop.h"
#include "shopfloor/building/ActiveMark.h"

// What the tests of customers and staff add to the shop.
namespace test {

using CustomerState = Npc_Customer::E_NpcInShopBehaviourState;

inline NpcManager& People() { return *NpcManager::instance; }

// The people come a moment after the scene.
inline void EnterShopWithPeople(const std::function<void()>& prepareSave = {}) {
  EnterShop(prepareSave);
  playtest::Wait(0.5f);
}

inline void SwitchSign(bool open) {
  engine::SceneObject::FindByName("开关门标志")->GetComponent<ActiveMark>()->SwitchActiveState(open);
}

// On an empty layer of the starting racks.
inline void Stock(int goodsId, int count) {
  const E_StorageType kind = GameDefine::GetStorageType(ItemData::ReadType(goodsId));
  for (const auto& rack : RackManager::Instance()->GetAllRacks()) {
    for (const auto& layer : rack->Layouts()) {
      if (layer->ThisCargoType() == kind && layer->GoodsCount() == 0) return layer->AddGoods(goodsId, count);
    }
  }
  FAIL() << "no layer for goods " << goodsId;
}

// Between the middles of the two nearest figures, in the shop and in the street, on the level.
inline float ClosestPair() {
  float closest = std::numeric_limits<float>::max();
  const auto people = PersonalSpace::All();
  for (size_t i = 0; i < people.size(); ++i) {
    for (size_t j = i + 1; j < people.size(); ++j) {
      const engine::Vec3 apart = people[i]->Object().Position() - people[j]->Object().Position();
      closest = std::min(closest, glm::length(apart * engine::onTheLevel));
    }
  }
  return closest;
}

inline engine::Handle<Npc_Customer> AwaitCustomerIn(CustomerState state) {
  engine::Handle<Npc_Customer> found;
  playtest::WaitUntil(
      "a customer in the state " + engine::EnumName(state),
      [&] {
        for (const auto& customer : People().Customers()) {
          if (!found && customer->State() == state) found = customer;
        }
        return bool(found);
      },
      90);
  return found;
}

}  // namespace test
