/*
 * Decides when a customer may come and builds each one, new or saved. The regular check, the saved
 * records and the forced arrivals all pass through CreateInShopNpc, which places the person,
 * counts it, gives it the customer role and then dresses it or loads its record. The count it
 * raises is the one that the regular check compares with the shop's limit.
 */
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "foundation/GameTool.h"
#include "foundation/player/UnlockData.h"
#include "npc/NpcManager.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/customers/CustomerIndex.h"
#include "npc/customers/Npc_Customer.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/racks/RackManager.h"

using namespace engine;

namespace {

constexpr int shoppersPerCounterLevel = 3;
// Drawn at each check that finds the shop open, stocked and below its limit. Checks are about a
// second apart, so a customer comes every 3.3 seconds or so on average.
constexpr float arrivalChance = 0.3f;

constexpr int forcedSpawnPoint = 2;
constexpr float forcedSpawnInterval = 5;
constexpr float mostOfTheWayToDoor = 0.8f;

}  // namespace

void NpcManager::SetCustomerCanBuyProductsMaxCount(int count) {
  if (count > 0) customerCanBuyProductsMaxCount = count;
}

void NpcManager::SpawnNpcFromSaveData() {
  CustomerIndex::ForEachSaved([this](const std::string& npcID, int sex) { CreateInShopNpc(sex, npcID); });
}

// The first obstacle found is the one reported. With the counter licence at level 2, the limit is
// 3 * 2 = 6 waiting customers. When only the draw fails, the state keeps its previous text.
void NpcManager::CustomersSpawnCheck() {
  if (!ShopManager::isOpen) {
    customerSpawnState = "已停止生成，原因：商店已经关门了";
  } else if (inShopNpcCount >= shoppersPerCounterLevel * UnlockData::LevelOnThisTime(LicenseKind::moneytable)) {
    customerSpawnState = "已停止生成，原因：商店内人数过多，升级许可证或等待顾客完成结算离开";
  } else if (!RackManager::Instance()->HasGoodsInShop()) {
    customerSpawnState = "已停止生成，原因：商店没货了";
  } else if (random::Value() < arrivalChance) {
    CreateInShopNpc();
    customerSpawnState = Format("已经生成NPC，目前顾客NPC总数：{0}", inShopNpcCount);
    GameTool::Log(CustomerIndex::logTitle, Format("目前顾客NPC总数：{0}", inShopNpcCount));
  }
}

Npc_Customer& NpcManager::CreateInShopNpc(int npcType, const std::string& thisNpcID, int posIndex) {
  const bool isNew = thisNpcID.empty();
  const std::string id = isNew ? FreeCustomerID() : thisNpcID;
  Npc_Behaviour& person = InstantiateNpcAssets(npcType, CustomerStart(posIndex));
  // Only the heading is taken from the look towards the door, so a difference in height does not
  // tilt the person.
  person.Object().SetEuler(
      {0, ToEuler(LookRotation(ShopManager::instance->DoorPos() - person.Object().Position())).y, 0});

  // LowerInShopNpcCount stops at zero, so a decrease that came before this increase would be lost.
  ++inShopNpcCount;
  Npc_Customer& customer = person.BeCustomer(id);
  std::erase(customers, nullptr);
  customers.emplace_back(customer);
  if (isNew) {
    person.RenewDressed(false);
  } else {
    customer.LoadSaveCustomerData();
  }
  // The flag is cleared as it is read, so one customer is tracked for each request: the next to be
  // created, whichever way it comes.
  if (std::exchange(needReportSdkOneCustomerState, false)) {
    customer.StartRoutine(customer.TrackCustomerBehaviorCoroutine());
  }
  return customer;
}

Vec3 NpcManager::CustomerStart(int posIndex) const {
  // Without a valid index the customer stands exactly on a random spawn point. With one, it starts
  // up to 0.8 of the way in: from a point 10 units from the door, that leaves 2 to 10 units to
  // walk.
  if (posIndex < 0 || posIndex >= std::ssize(CustomerSpawnPoint)) return random::Pick(CustomerSpawnPoint)->Position();
  return Lerp(CustomerSpawnPoint[posIndex]->Position(), ShopManager::instance->DoorPos(),
              random::Between(0, mostOfTheWayToDoor));
}

std::string NpcManager::FreeCustomerID() const {
  // The time in seconds is only a first guess. If Customer-1000 is taken, a second customer in
  // that same second becomes Customer-1001.
  for (int64_t number = GameTool::GetCurrentUnixTimestamp();; ++number) {
    std::string id = "Customer-" + std::to_string(number);
    const auto bearsIt = [&](const Handle<Npc_Customer>& customer) { return customer->ID() == id; };
    // Both places are searched, since a customer may be present without a saved record under its
    // ID.
    if (!GameTool::HasKey(id) && std::ranges::none_of(Customers(), bearsIt)) return id;
  }
}

std::vector<Handle<Npc_Customer>> NpcManager::Customers() const {
  std::vector<Handle<Npc_Customer>> present = customers;
  std::erase(present, nullptr);
  return present;
}

void NpcManager::ForceFastCreateInShopNpc(int count, bool needReportSdkOneNpcState) {
  needReportSdkOneCustomerState = needReportSdkOneNpcState;
  StartRoutine(SendCustomers(count));
}

Routine NpcManager::SendCustomers(int count) {
  for (int i = 0; i < count; ++i) {
    CreateInShopNpc(anySex, "", forcedSpawnPoint);
    co_await Seconds(forcedSpawnInterval);
  }
}
