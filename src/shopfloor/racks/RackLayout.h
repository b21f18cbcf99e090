#pragma once

#include <vector>

#include "shopfloor/items/BaseItem.h"
#include "shopfloor/racks/RackItemData.h"

class GoodsLabel;
class ObjectAligner;
class ProductItem;
class RackItem;

// One shelf of a rack, with its origin in the middle of its front edge. It holds one kind of goods at a time, as many
// as come in a box; they are its children. It has no outline of its own, but lights its rack's.
class RackLayout : public BaseItem {
 public:
  static constexpr int noGoods = -1;

  void Describe(engine::Fields& fields) override;
  // For its rack. `pickHeight` chooses how a customer reaches for it: 0 the top shelf to 0.75, and 1 behind a door.
  void DataInit(RackItem& leader, float pickHeight);
  void OnRackNameChange(const std::string& rackName);

  RackItem& Rack() const { return *myLord; }
  engine::Handle<GoodsLabel> Label() const { return goodsLabel; }
  int GoodsType() const { return goodsID; }
  int GoodsCount() const { return hasCount; }
  int MaxContainers() const { return maxContainers; }
  RackLayoutData GoodsInfo() const { return {goodsID, hasCount}; }
  bool IsSameGoods(int id) const { return goodsID == noGoods || goodsID == id; }
  E_StorageType ThisCargoType() const { return thisCargoType; }
  float PickType() const { return pickType; }
  engine::Vec3 StandingPos() const;

  // Whether such goods belong here, full or not. It can show the answer as the rack's outline.
  bool CanIn(int id, E_StorageType type, bool needOutlineTips);
  // One unit from a box, which flies to its place.
  bool ReceiveGoods(engine::SceneObject& goods);
  // Saved goods, on an empty layer.
  void AddGoods(int id, int count);
  // Up to that many units, at today's price: to look at, or to keep.
  std::vector<engine::Handle<ProductItem>> GetGoodsInfo(int count) const;
  std::vector<engine::Handle<ProductItem>> TakeGoods(int count);

  void OnLookMe(PBehaviour& player) override;
  void OnNotLookMe(PBehaviour& player) override;
  void OnLongPressHandleByPlayer(PBehaviour& player) override;
  void OutLineInit(engine::Handle<engine::SceneObject> /*meshTransform*/) override {}
  void SetHightLightShow(engine::Color color, float width, bool needContinue, bool needSet) override;
  void CancelKeepLight() override;

  bool canUsed = true;  // Without it the layer refuses goods.

 protected:
  void OnCreate() override {}

 private:
  engine::Handle<engine::Component> HandlingOwner() const override;
  void ResetRackInfo();
  void RecordGoodsInfo(int id);
  void FlyToSlot(engine::SceneObject& goods, engine::Vec3 slot);

  engine::Handle<RackItem> myLord;
  engine::Handle<ObjectAligner> itemPosManager;
  engine::Handle<GoodsLabel> goodsLabel;
  E_StorageType thisCargoType = E_StorageType::无;
  engine::Vec3 spacing{0.01f};
  int oneRowCount = -1;
  int goodsID = noGoods;
  int maxContainers = 12;
  float pickType = 0.5f;
};
