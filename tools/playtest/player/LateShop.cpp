/*
 * Writes the save of a shop far into the game and gives the places from which to look down its
 * aisles. The config tables are loaded first, because permits, racks and boxes are picked by
 * reading their rows. One assortment serves all the racks, so the goods go on in turn from rack to
 * rack. The save is made without a running shop, whereas the aisle ends need one, as they are
 * measured from the rack registry's object.
 */
#include "playtest/player/LateShop.h"

#include "engine/scene/Template.h"
#include "engine/store/Store.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "foundation/config/ResPath.h"
#include "foundation/player/UnlockData.h"
#include "foundation/saves/SavedRecords.h"
#include "npc/NpcManager.h"
#include "npc/staff/Npc_Cashier.h"
#include "npc/staff/Npc_Remover.h"
#include "playtest/player/Saves.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {
namespace {

using namespace engine;

struct RackKind {
  int row;  // Of "ItemCfg".
  float width;
};
constexpr RackKind produceSingle{48, 1.15f}, produceDouble{49, 2.2f}, shelvingSingle{50, 1.15f},
    shelvingDouble{51, 2.2f}, fridgeSingle{52, 1.15f}, fridgeDouble{53, 2.2f}, freezer{54, 2.2f};

// Racks side by side from the shop's far end towards the counter, relative to the registry's object.
struct RackRow {
  float z;
  float yaw;
  std::vector<std::pair<RackKind, int>> racks;
};
// Each row has to fit between these along x: nine doubles and a single take 9 * 2.2 + 1.15 =
// 20.95, and so end at 4.95.
constexpr float farEnd = -16, nearEnd = 5;
const RackRow rackRows[] = {
    {0.7f, 180, {{freezer, 3}, {produceDouble, 5}, {produceSingle, 2}}},
    {4.65f, 0, {{shelvingDouble, 9}, {shelvingSingle, 1}}},
    {5.35f, 180, {{shelvingDouble, 9}, {shelvingSingle, 1}}},
    {9.5f, 0, {{fridgeDouble, 9}, {fridgeSingle, 1}}},
};
constexpr float aisles[] = {2.7f, 7.4f};

constexpr int boxCount = 30;
constexpr int lateLevel = 30;
constexpr float lateMoney = 5000;
constexpr int hiredDays = 30;

int UnitsInBox(int goodsId) { return ItemData::ReadInt(goodsId, E_ItemKeyWord::oneitemcount); }

// Hands out the goods of each kind in turn, so that every one of them is on show.
class Assortment {
 public:
  int Next(E_StorageType kind) {
    int& id = last[kind];
    // Row numbers wrap round after the last. The table must hold at least one kind of goods that
    // fits, or the search goes round for ever.
    do {
      id = (id + 1) % ItemData::ItemCount();
    } while (!ItemData::IsGoods(id) || GameDefine::GetStorageType(ItemData::ReadType(id)) != kind);
    return id;
  }

 private:
  std::map<E_StorageType, int> last;
};

void PreparePermits() {
  std::string owned = "-1;-1;-1;-1;";
  for (int id = 0; id < UnlockData::ItemCount(); ++id) {
    if (UnlockData::ReadInfo(id, E_ItemKeyWord::name) != ServiceName::clearBoxes) owned += fmt::format("&{},True", id);
  }
  store::SetString("Licenses", owned);
  store::SetInt("CurrentLevel", lateLevel);
  store::SetFloat("CurrentMoney", lateMoney);
}

std::vector<RackLayoutData> StockFor(int rackRow, Assortment& assortment, int mostGoodsOnLayer) {
  // The layers are read from the rack's prefab, as no rack stands in the world yet; each layer
  // gets one entry of stock.
  const auto rack =
      assets::Load<Template>(ResPath::RackPrefabs + ItemData::ReadInfo(rackRow, E_ItemKeyWord::prefabsname));
  std::vector<RackLayoutData> stock;
  for (const auto& layer : rack->root->GetComponentsInChildren<RackLayout>(Search::IncludeInactive)) {
    const int goodsId = assortment.Next(layer->ThisCargoType());
    // A box of 24 under a limit of 10 puts 10 on the layer.
    stock.push_back({goodsId, std::min(UnitsInBox(goodsId), mostGoodsOnLayer)});
  }
  return stock;
}

void PrepareRacks(int mostGoodsOnLayer) {
  Assortment assortment;
  for (const RackRow& row : rackRows) {
    float edge = farEnd;
    for (const auto& [kind, count] : row.racks) {
      for (int i = 0; i < count; ++i, edge += kind.width) {
        // The place is the rack's middle: the first freezer covers -16 to -13.8 and stands at
        // -14.9.
        PrepareRack(kind.row, {edge + kind.width / 2, 0, row.z}, row.yaw,
                    StockFor(kind.row, assortment, mostGoodsOnLayer));
      }
    }
  }
}

void PrepareBoxes() {
  // The row number is the goods' id, so the first thirty rows of the table must all be goods.
  for (int id = 0; id < boxCount; ++id) {
    PrepareBox(ItemData::ReadType(id) == E_GoodsType::果蔬 ? E_BoxType::木架箱 : E_BoxType::纸箱, id, UnitsInBox(id));
  }
}

void PrepareStaff() {
  // Both records hold the time as days times OneDayTime, not as a number of days.
  const int time = hiredDays * static_cast<int>(GameDefine::OneDayTime);
  store::SetString(Npc_Cashier::WOKER_SAVE_DATA_KEY, fmt::format("{};1,2,3;{}", NpcManager::woman, time));
  GameTool::SaveDataObj(Npc_Remover::Npc_Remover_Data{NpcManager::man, static_cast<float>(time)},
                        Npc_Remover::NPC_REMOVER_SAVE_DATA_KEY);
}

}  // namespace

void PrepareLateShop(int mostGoodsOnLayer) {
  // The game has not read its tables yet, and will read them afresh.
  DataController::Instance().dicItem = ExcelData::LoadExcelFormCSV("ItemCfg");
  DataController::Instance().dicLicense = ExcelData::LoadExcelFormCSV("LicenseCfg");

  PrepareFreePlay();
  PreparePermits();
  PrepareRacks(mostGoodsOnLayer);
  PrepareBoxes();
  PrepareStaff();
}

std::vector<AisleEnd> LateShopAisleEnds() {
  const Vec3 origin = RackManager::Instance()->Object().Position();
  std::vector<AisleEnd> ends;
  for (const float z : aisles) {
    // The far spot is 0.6 inside the racks' end, at -15.4, and the near one 0.6 beyond it, at 5.6;
    // the two look towards each other.
    ends.push_back({origin + Vec3(farEnd + 0.6f, 0, z), 90});
    ends.push_back({origin + Vec3(nearEnd + 0.6f, 0, z), -90});
  }
  return ends;
}

}  // namespace playtest
