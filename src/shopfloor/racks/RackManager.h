#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"
#include "shopfloor/racks/RackItemData.h"

class RackItem;
class RackLayout;

// Every rack of the shop is a child of this object. It makes them when the scene starts and when one is delivered,
// keeps the saved list of their ids, and tells customers and the porter where to go.
class RackManager : public engine::Component {
 public:
  static constexpr std::string_view SAVE_DATA_KEY_NAME = "ALL_RACK_SAVE_KEY";

  static engine::Handle<RackManager> Instance() { return instance; }
  // It exists, and has made the saved racks.
  static bool IsReady() { return instance && instance->defaultNewRackTF; }

  void Describe(engine::Fields& fields) override;

  // Without a location it is dropped at the spawn point, unplaced. Absent, with an error, when it has no template.
  engine::Handle<RackItem> GenerateNewRackByID(int id, engine::Handle<engine::SceneObject> location = nullptr,
                                               bool needSet = false);
  const engine::SceneObject& DefaultNewRackTF() const { return *defaultNewRackTF; }
  const engine::SceneObject& DefaultFruitRackTF() const { return *defaultFruitRackTF; }
  const engine::SceneObject& DefaultDryRackTF() const { return *defaultDryRackTF; }
  // A rack registers itself as it is set up.
  void SaveSingleRackData(RackItem& rack);
  // For good, with its goods. Its id stays in the saved list, without a record.
  void DestroySingleRackData(RackItem& rack);

  // Loose ones too, in the order of their making.
  const std::vector<engine::Handle<RackItem>>& RegisteredRacks() const { return allRacks; }
  // Those that have been placed.
  std::vector<engine::Handle<RackItem>> GetAllRacks() const;
  int AllGoodsCount() const;
  bool HasGoodsInShop() const { return AllGoodsCount() > 0; }

  // Each avoids the last one as long as there is another.
  engine::Handle<RackLayout> GetRandomRackLayout(engine::Handle<RackLayout> lastGetLayout) const;
  engine::Handle<RackItem> GetRandomRackItem(engine::Handle<RackItem> lastRackItem) const;

  // The first rack of that kind, placed or not.
  engine::Handle<engine::SceneObject> GetTFOfRackByType(E_StorageType rackType) const;
  // The first layer of that kind with room for these goods.
  engine::Handle<RackLayout> GetTheEmptyRackLayoutByType(E_StorageType rackType, int goodsId) const;
  // True when a rack of that kind has room for the goods, or holds any goods at all.
  bool HasAvailableRackForBox(E_StorageType storageType, int goodsId) const;

 private:
  void OnCreate() override;
  void OnStart() override;

  void TakeOverOldRacks();
  void LoadData();
  void GenerateDefaultRack();
  void LayDownLooseRacks();
  engine::Handle<RackItem> GenerateRackByData(RackItemData data);
  engine::Handle<RackItem> LoadRackResource(int id);
  void SwitchSetMode(bool isBuildMode);

  static inline engine::Handle<RackManager> instance;

  std::vector<engine::Handle<RackItem>> allRacks;
  std::vector<std::string> savedIds;  // Only grows, and also keeps ids whose rack could not be made.
  engine::Handle<engine::SceneObject> defaultNewRackTF, defaultFruitRackTF, defaultDryRackTF;
};
