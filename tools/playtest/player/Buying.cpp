/*
 * Decides what the playtest's player buys and then buys it through the computer. Both entry points
 * work from the expected demand: Invest spends what is left after setting money aside for units
 * still missing from stock, on permits, a rack and a cashier in turn, while OrderStock fills that
 * gap itself, one case at a time, within the money and the empty rack layers. Invest works out the
 * spare money anew before each purchase, since the one before may have used it.
 */
#include "playtest/player/Buying.h"

#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "npc/NpcManager.h"
#include "npc/staff/Npc_Cashier.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Hiring.h"
#include "playtest/player/Ledger.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Walking.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int singleShelving = 50, doubleShelving = 51, singleFridge = 52;
constexpr int fewestInBox = 8;
constexpr float cashiersDay = 300;

E_StorageType StorageOf(int goodsId) { return GameDefine::GetStorageType(ItemData::ReadType(goodsId)); }
float UnitCost(int goodsId) { return ItemData::ReadFloat(goodsId, E_ItemKeyWord::price); }

std::vector<int> GoodsOnSaleDearestFirst() {
  std::vector<int> goods;
  for (int id = 0; id < ItemData::ItemCount(); ++id) {
    if (ItemData::IsGoods(id) && IsOnSale(id)) goods.push_back(id);
  }
  std::ranges::stable_sort(goods, std::greater(), UnitCost);
  return goods;
}

std::vector<Handle<RackLayout>> AllLayers() {
  std::vector<Handle<RackLayout>> layers;
  for (const auto& rack : RackManager::Instance()->GetAllRacks()) {
    std::ranges::copy(rack->Layouts(), std::back_inserter(layers));
  }
  return layers;
}

// Sets aside the missing units at the cost of the fourth dearest goods, or of the cheapest if
// fewer are on sale; at least one must be. With 500 in hand, a demand of 100, 40 in stock and a
// unit cost of 2, 500 - 60 x 2 = 380 is spare. The result can be negative.
float SpareMoney(int demand) {
  const std::vector<int> goods = GoodsOnSaleDearestFirst();
  const float usualCost = UnitCost(goods[std::min<size_t>(3, goods.size() - 1)]);
  return DataManager::GetCurrentMoney() - usualCost * static_cast<float>(std::max(0, demand - UnitsInStock()));
}

void BuyPermits(int demand) {
  // Better goods and a busier counter raise the takings; floor space only makes room for them.
  for (const std::string_view kind :
       {LicenseKind::server, LicenseKind::goods, LicenseKind::moneytable, LicenseKind::space}) {
    for (int id = 0; id < UnlockData::ItemCount(); ++id) {
      if (UnlockData::ReadInfo(id, E_ItemKeyWord::type) != kind || !IsOffered(id)) continue;
      // The clearing of boxes is never owned and can be bought again and again, so it would
      // otherwise use up energy on every round of investing.
      if (UnlockData::ReadInfo(id, E_ItemKeyWord::name) == ServiceName::clearBoxes) continue;
      const float price = UnlockData::ReadFloat(id, E_ItemKeyWord::price);
      const float means =
          kind == LicenseKind::server ? static_cast<float>(DataManager::GetCurrentEnergy()) : SpareMoney(demand);
      if (price <= means) BuyLicense(id);
    }
  }
}

void BuyRack(int demand) {
  const std::vector<Handle<RackLayout>> layers = AllLayers();
  const bool hasFridge =
      std::ranges::any_of(layers, [](const auto& layer) { return layer->ThisCargoType() == E_StorageType::冰鲜; });
  // With a demand of 100, 18 layers at 8 units count as 144, short of 150, so a rack is wanted; 19
  // count as 152 and are enough.
  const bool needsRoom = std::ssize(layers) * fewestInBox < demand * 3 / 2;
  const int rack = !hasFridge && IsOnSale(singleFridge) ? singleFridge
                   : IsOnSale(doubleShelving)           ? doubleShelving
                                                        : singleShelving;
  if ((needsRoom || rack == singleFridge) && FreeRackSpot() && PriceOf({{rack}}) <= SpareMoney(demand)) {
    Order({{rack}}, habits.watchesVideos);
  }
}

void HireCashier(int demand) {
  const Handle<Npc_Cashier> cashier = NpcManager::instance->Cashier();
  if (!cashier || cashier->HasJob() || SpareMoney(demand) < 2 * cashiersDay || !TryGoTo(cashier)) return;
  Tap(Control::Function);
  if (WaitFor([] { return bool(ShownScreen(E_UiId::HireWorker)); }, 1)) Hire(1);
}

}  // namespace

std::optional<RackSpot> FreeRackSpot() {
  constexpr float pitch = 2.3f, firstWall = 0.85f, wallThickness = 1.7f;
  // At space level 1 the far end is 0.85 - 1.7 = -0.85, which leaves room for the columns x = 3.6
  // and 1.3. Level 2 moves it to -2.55 and adds x = -1.0.
  const float farEnd = firstWall - wallThickness * static_cast<float>(UnlockData::LevelOnThisTime(LicenseKind::space));
  const RackManager& racks = *RackManager::Instance();
  for (float x = 3.6f; x - pitch / 2 > farEnd; x -= pitch) {
    for (RackSpot spot : {RackSpot{{x, 0, 0.7f}, 180}, RackSpot{{x, 0, 9.4f}, 0}}) {
      spot.point += racks.Object().Position();
      const auto standsThere = [&](const auto& rack) {
        return glm::distance(rack->Object().Position(), spot.point) < 1.75f;
      };
      if (std::ranges::none_of(racks.GetAllRacks(), standsThere)) return spot;
    }
  }
  return std::nullopt;
}

void Invest(int demand) {
  WaitForControls();
  BuyPermits(demand);
  BuyRack(demand);
  CloseComputer();
  HireCashier(demand);
}

void OrderStock(int demand) {
  std::map<E_StorageType, int> emptyLayers;
  for (const auto& layer : AllLayers()) emptyLayers[layer->ThisCargoType()] += layer->GoodsCount() == 0;
  // A loose box will need a layer of its own, so one is held back for it. The count may fall below
  // zero, which the test for <= 0 covers.
  for (const auto& box : LooseBoxes()) --emptyLayers[box->CanInRackType()];

  const std::vector<int> goods = GoodsOnSaleDearestFirst();
  const float money = DataManager::GetCurrentMoney();
  std::map<int, int> cases;
  float spent = 0;
  for (int missing = demand - UnitsInStock(); missing > 0;) {
    std::vector<int> choice = goods;
    std::erase_if(choice, [&](int id) { return emptyLayers[StorageOf(id)] <= 0 || spent + PriceOf({{id}}) > money; });
    if (choice.empty()) break;
    // With too little money for all that would sell, cheaper goods go further.
    const auto isWithinMeans = [&](int id) { return spent + UnitCost(id) * static_cast<float>(missing) <= money; };
    // The choice is still sorted, so this finds the dearest goods that could fill the whole gap
    // and have fewer than two cases in this order. With 60 to spend and 40 missing, a unit cost of
    // 2.5 would need 100, but 1.2 needs 48 and passes. If none does, the cheapest is taken.
    const auto best = std::ranges::find_if(choice, [&](int id) { return cases[id] < 2 && isWithinMeans(id); });
    const int id = best == choice.end() ? choice.back() : *best;
    ++cases[id];
    --emptyLayers[StorageOf(id)];
    spent += PriceOf({{id}});
    missing -= ItemData::ReadInt(id, E_ItemKeyWord::oneitemcount);
  }

  std::vector<OrderLine> order;
  for (const auto [id, count] : cases) {
    // Looking up an id in the map above also creates an entry of zero cases, and those must not be
    // ordered.
    if (count > 0) order.push_back({id, count});
  }
  if (order.empty()) return;
  WaitForControls();
  Order(order, habits.watchesVideos);
  CloseComputer();
}

}  // namespace playtest
