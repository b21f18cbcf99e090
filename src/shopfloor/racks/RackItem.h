#pragma once

#include <optional>
#include <vector>

#include "foundation/config/SharedEnums.h"
#include "shopfloor/racks/BaseMovableItem.h"
#include "shopfloor/racks/RackItemData.h"

namespace engine {
class Sprite;
}

class PBehaviour;
class RackGoods;
class RackLayout;
class RackManager;

// A rack with its layers, which are the children of "内容". A delivered one lies loose, with its layers hidden, until
// it is first placed. It saves itself at every change: of its goods, of its placing, and, while it lies loose, wherever
// it comes to rest.
class RackItem : public BaseMovableItem {
 public:
  // For the registry. `isLoad` is false for a new rack.
  void InitForRackItemData(RackItemData loadData, RackManager& manager, bool isLoad);
  void SaveData();
  // Moves a loose one to the free spot on the floor nearest to where it is (see FloorSpot), and saves it there. False,
  // with it left where it is, when the shop has no room for it.
  bool LieDownClearOf(const std::vector<engine::Handle<RackItem>>& others);
  bool SwitchPlaceMode(MovableItemState newState, bool cancelHandle, bool needSave) override;
  // Lifts it into the player's hands.
  void BeTakenBy(PBehaviour& player);

  const std::string& RackID() const { return myData.RackID; }
  int RackGoodsID() const { return myData.RackGoodsID; }
  const std::string& RackName() const { return myName; }
  const engine::Asset<engine::Sprite>& RackLogo() const { return myLogo; }
  E_StorageType RackType() const;
  // Its layers are shown, as they are from its first placement on, and take goods.
  bool CanUse() const;
  // Neither is saved.
  void SetRackEnable(bool enable);
  void SwitchAllLayoutState(bool canUse) { layoutRootObj->SetActive(canUse); }
  const std::vector<engine::Handle<RackLayout>>& Layouts() const { return layoutScripts; }
  // A random point of the standing room in front of it.
  engine::Vec3 StandingPos() const;

  int GoodsCount() const;
  bool HasGoods() const { return GoodsCount() > 0; }
  // A stocked layer, the fuller the likelier; `lastGetLayout` only when there is no other.
  engine::Handle<RackLayout> GetHasGoodsRackLayout(engine::Handle<RackLayout> lastGetLayout) const;
  // The emptiest layer with room for these goods. The kind of storage is not tested.
  engine::Handle<RackLayout> GetEmptyGoodsRackLayout(int goodsID) const;

 private:
  void OnUpdate() override;
  void LieLoose(const engine::SceneObject& spawnPoint);
  std::optional<engine::Vec3> FreeFloorNear(const std::vector<engine::Handle<RackItem>>& others) const;
  void InitAllLayout();
  float PickHeightOf(const RackLayout& layer) const;
  void LocalizedInitialize();
  void SetName(const std::string& name);
  void SetLayoutEmptyStateName(const std::string& word);
  void SetLayoutName() const;
  void ReportRackInfo(const char* state) const;

  RackItemData myData;
  engine::Handle<engine::SceneObject> layoutRootObj;
  std::vector<engine::Handle<RackLayout>> layoutScripts;
  engine::Handle<RackGoods> rackGoods;
  std::string myName;
  std::string myLayoutOnEmptyStateName;
  engine::Asset<engine::Sprite> myLogo;
};
