/*
 * Creates racks, registers them and answers searches among them. At start it converts old records,
 * loads the saved ids, makes two default racks if nothing came of that, and then spreads out the
 * loose ones. New and saved racks both pass through LoadRackResource and InitForRackItemData,
 * during which a rack enters itself in allRacks through SaveSingleRackData. Most searches go
 * through GetAllRacks, which leaves out racks that can't be used, while those that read allRacks
 * directly see loose ones as well.
 */
#include "shopfloor/racks/RackManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "foundation/config/ResPath.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/saves/OldDataController.h"
#include "foundation/saves/SavedRecords.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"

using namespace engine;

ENGINE_COMPONENT(RackManager);

namespace {

int GetTheFirstRackID(E_GoodsType needType) {
  for (int id = 0; id < ItemData::ItemCount(); ++id) {
    if (ItemData::ReadType(id) == needType) return id;
  }
  return -1;
}

int LastRowWithTemplate(std::string_view name) {
  // Searches from the end, so if rows 3 and 7 share a template the result is 7. When no row
  // matches, the index runs down to -1.
  int id = ItemData::ItemCount() - 1;
  while (id >= 0 && ItemData::ReadInfo(id, E_ItemKeyWord::prefabsname) != name) --id;
  return id;
}

std::string InitNewRackID(int rackGoodsID, const SceneObject& rackObj) {
  std::string name = ItemData::ReadInfo(rackGoodsID, E_ItemKeyWord::name);
  std::ranges::replace(name, ' ', '_');
  // The result is both the object's name and the key of its save record, so it has to be unique.
  // The instance id separates racks made in the same second, and the timestamp separates sessions.
  // "Dry Rack" with instance 42 at time 1000 becomes "Dry_Rack42-1000".
  return fmt::format("{}{}-{}", name, rackObj.InstanceId(), GameTool::GetCurrentUnixTimestamp());
}

}  // namespace

void RackManager::Describe(Fields& fields) {
  fields("defaultFruitRackTF", defaultFruitRackTF);
  fields("defaultDryRackTF", defaultDryRackTF);
}

void RackManager::OnCreate() {
  // A second manager removes itself and leaves the first one registered.
  if (instance) return Destroy();
  instance = this;
}

void RackManager::OnStart() {
  EventDispatcher::AddListener(E_MessageType::PlaceItemStateSwitch, this, &RackManager::SwitchSetMode);
  // Needed before any rack is made, since a record with an impossible pose is moved to this point.
  defaultNewRackTF = SceneObject::FindByName("Rack_Spawn_Point");
  // Read before the old racks are taken over: registering a new id writes the whole list back, and
  // an unread list would replace the saved ids.
  savedIds = GameTool::LoadDataObj<std::vector<std::string>>(SAVE_DATA_KEY_NAME);
  TakeOverOldRacks();
  LoadData();
  if (allRacks.empty()) GenerateDefaultRack();  // A new game, or a save in which no rack can be read.
  LayDownLooseRacks();
}

// Only once every rack is back: a loose one keeps clear of all the placed ones and of the loose ones before it, and a
// record that is damaged, or older than this rule, cannot put it inside another. The shop, our parent, has started
// first, so its separating walls already stand as the bought floor space has them.
void RackManager::LayDownLooseRacks() {
  std::vector<Handle<RackItem>> laid;
  const auto isLoose = [](const auto& rack) { return rack->CurrentState() == RackItem::MovableItemState::未放置; };
  std::ranges::remove_copy_if(allRacks, std::back_inserter(laid), isLoose);
  for (const auto& rack : allRacks) {
    if (!isLoose(rack)) continue;
    // With A placed and B and C loose, B keeps clear of A, then C keeps clear of A and B.
    rack->LieDownClearOf(laid);
    laid.push_back(rack);
  }
}

void RackManager::TakeOverOldRacks() {
  for (auto [record, templateName] : OldDataController::AllOldRack()) {
    record.RackGoodsID = LastRowWithTemplate(templateName);
    if (record.RackGoodsID >= 0) GenerateRackByData(std::move(record));
  }
  // Removed once the loop has gone through them, so that the next start does not make the same
  // racks again.
  OldDataController::DeleteOldRackKeys();
}

void RackManager::LoadData() {
  // Walks a copy, because setting up a rack can append to savedIds and invalidate the iteration.
  for (const std::string& id : std::vector(savedIds)) {
    // Skips racks that TakeOverOldRacks has just registered, and ids listed twice.
    if (std::ranges::count(allRacks, id, [](const auto& rack) { return rack->RackID(); }) > 0) continue;
    // The id of a destroyed rack is still listed but has no record, so nothing is made for it.
    if (auto record = GameTool::LoadDataObj<std::optional<RackItemData>>(id)) {
      record->RackID = id;
      GenerateRackByData(std::move(*record));
    }
  }
}

void RackManager::GenerateDefaultRack() {
  GenerateNewRackByID(GetTheFirstRackID(E_GoodsType::果蔬架), defaultFruitRackTF, true);
  GenerateNewRackByID(GetTheFirstRackID(E_GoodsType::干架), defaultDryRackTF, true);
}

Handle<RackItem> RackManager::GenerateNewRackByID(int id, Handle<SceneObject> location, bool needSet) {
  const Handle<RackItem> rack = LoadRackResource(id);
  if (!rack) return nullptr;
  rack->Object().SetName(InitNewRackID(id, rack->Object()));
  // A rack counts as placed only if a location was really given. A default rack whose scene point
  // is missing therefore arrives loose at the spawn point.
  RackItemData record{.OnSet = needSet && location, .RackGoodsID = id, .RackID = rack->Object().Name()};
  const SceneObject& spot = location ? *location : *defaultNewRackTF;
  record.RecordPosAndRot(spot.LocalPosition(), spot.LocalRotation());
  // Read here because the record is moved away on the next line.
  const bool delivered = !record.OnSet;
  rack->InitForRackItemData(std::move(record), *this, false);
  if (delivered) rack->LieDownClearOf(allRacks);  // Beside those that were delivered before and still lie there.
  return rack;
}

Handle<RackItem> RackManager::GenerateRackByData(RackItemData data) {
  const Handle<RackItem> rack = LoadRackResource(data.RackGoodsID);
  if (!rack) return nullptr;
  // Records without an id get one before the pose check, whose error message names the rack by it.
  if (data.RackID == RackItemData::noId) data.RackID = InitNewRackID(data.RackGoodsID, rack->Object());
  if (!data.HasReachablePose()) {
    // Its goods are kept: the rack waits at the spawn point to be placed again.
    GameTool::LogError(
        fmt::format("{} stands where no play can have put it, and waits to be placed again", data.RackID));
    data.OnSet = false;
    data.RecordPosAndRot(defaultNewRackTF->LocalPosition(), Quat(1, 0, 0, 0));
  }
  rack->InitForRackItemData(std::move(data), *this, true);
  return rack;
}

Handle<RackItem> RackManager::LoadRackResource(int id) {
  Asset<Template> source;
  // A lookup that fails leaves source empty, so a bad id ends in the error below and a null
  // result.
  Guarded([&] {
    source = assets::Find<Template>(ResPath::RackPrefabs + ItemData::ReadInfo(id, E_ItemKeyWord::prefabsname));
  });
  if (!source) {
    GameTool::LogError(fmt::format("货架生成管理：给定的物品ID-【{}】找不到对应的货架预制体", id));
    return nullptr;
  }
  SceneObject& object = source->root->Instantiate(Object());
  const auto rack = object.GetComponent<RackItem>();
  if (!rack) {
    GameTool::LogError("货架管理：生成的货架没有货架脚本，错误创建，已销毁");
    // Without its script the object could not be registered or saved, so it is removed and the
    // caller gets null.
    object.Destroy();
  }
  return rack;
}

void RackManager::SaveSingleRackData(RackItem& rack) {
  allRacks.emplace_back(rack);
  // A rack loaded from the save is already listed, so only a new id causes the list to be written.
  if (std::ranges::count(savedIds, rack.RackID()) > 0) return;
  savedIds.push_back(rack.RackID());
  GameTool::LogWarning("货架管理：已记录一个新的货架ID：" + rack.RackID());
  GameTool::SetString(SAVE_DATA_KEY_NAME, ToJson(savedIds));
}

void RackManager::DestroySingleRackData(RackItem& rack) {
  // Nothing was erased when the rack isn't registered, so a repeated call stops here.
  if (std::erase(allRacks, Handle(rack)) == 0) return;
  GameTool::Log("销毁货架：" + rack.Object().Name());
  GameTool::DeleteKey(rack.RackID());
  rack.Object().Destroy();
}

void RackManager::SwitchSetMode(bool isBuildMode) {
  for (const auto& rack : allRacks) {
    if (rack->CurrentState() == RackItem::MovableItemState::置立) rack->SetUserAreaShow(isBuildMode);
  }
}

std::vector<Handle<RackItem>> RackManager::GetAllRacks() const {
  std::vector<Handle<RackItem>> usable = allRacks;
  std::erase_if(usable, [](const auto& rack) { return !rack->CanUse(); });
  return usable;
}

int RackManager::AllGoodsCount() const {
  int count = 0;
  for (const auto& rack : allRacks) count += rack->CanUse() ? rack->GoodsCount() : 0;
  return count;
}

Handle<RackLayout> RackManager::GetRandomRackLayout(Handle<RackLayout> lastGetLayout) const {
  std::vector<Handle<RackLayout>> candidates;
  for (const auto& rack : GetAllRacks()) {
    // Each rack proposes one shelf, so the draw is between racks: one with five stocked shelves
    // weighs no more than one with a single stocked shelf.
    const auto proposal = rack->GetHasGoodsRackLayout(lastGetLayout);
    if (proposal && proposal != lastGetLayout) candidates.push_back(proposal);
  }
  if (!candidates.empty()) return random::Pick(candidates);
  // The last shelf is offered again only when no other was proposed and it still has goods.
  // Otherwise the caller gets null.
  return lastGetLayout && lastGetLayout->GoodsCount() > 0 ? lastGetLayout : nullptr;
}

Handle<RackItem> RackManager::GetRandomRackItem(Handle<RackItem> lastRackItem) const {
  std::vector<Handle<RackItem>> racks = GetAllRacks();
  // With a single usable rack the last one stays in the list and may be returned again.
  if (racks.size() > 1) std::erase(racks, lastRackItem);
  return racks.empty() ? nullptr : random::Pick(racks);
}

Handle<SceneObject> RackManager::GetTFOfRackByType(E_StorageType rackType) const {
  for (const auto& rack : allRacks) {
    if (rack->RackType() == rackType) return rack->Object();
  }
  return nullptr;
}

Handle<RackLayout> RackManager::GetTheEmptyRackLayoutByType(E_StorageType rackType, int goodsId) const {
  for (const auto& rack : GetAllRacks()) {
    if (rack->RackType() != rackType) continue;
    if (const auto layer = rack->GetEmptyGoodsRackLayout(goodsId)) return layer;
  }
  return nullptr;
}

bool RackManager::HasAvailableRackForBox(E_StorageType storageType, int goodsId) const {
  return std::ranges::any_of(GetAllRacks(), [&](const auto& rack) {
    // Goods alone are enough, so a completely full rack gives true here while
    // GetTheEmptyRackLayoutByType finds no shelf. Callers of both must expect that null.
    return rack->RackType() == storageType && (rack->HasGoods() || rack->GetEmptyGoodsRackLayout(goodsId));
  });
}
