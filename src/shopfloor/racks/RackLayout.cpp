/*
 * Runs a single shelf through its stocked and empty states. Goods come in one at a time through
 * ReceiveGoods, or in bulk from a save through AddGoods, and leave through TakeGoods. goodsID,
 * hasCount and the child objects have to agree, since units are found by child index and priced by
 * goodsID. The first unit fixes the kind of goods, its limit and its label, and taking the last
 * one clears kind and label again. Looks, long presses and outlines are passed on to the rack in
 * myLord.
 */
#include "shopfloor/racks/RackLayout.h"

#include "engine/motion/Tween.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "shopfloor/items/ObjectAligner.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/GoodsLabel.h"
#include "shopfloor/racks/RackItem.h"

using namespace engine;

ENGINE_COMPONENT(RackLayout);

namespace {

constexpr char stockingSound[] = "将纸箱里的商品上架到货柜上";
constexpr Color goodOutLineColor{0, 1, 0};
constexpr Color badOutLineColor{1, 0, 0};

E_StorageType StorageOfRack(E_GoodsType rack) {
  switch (rack) {
    case E_GoodsType::干架: return E_StorageType::常温包装;
    case E_GoodsType::果蔬架: return E_StorageType::果蔬;
    case E_GoodsType::冰鲜架: return E_StorageType::冰鲜;
    case E_GoodsType::冷冻架: return E_StorageType::冷冻;
    default: return E_StorageType::无;
  }
}

}  // namespace

void RackLayout::Describe(Fields& fields) {
  BaseItem::Describe(fields);
  fields("thisCargoType", thisCargoType);
  fields("spacing", spacing);
  fields("oneRowCount", oneRowCount);
}

void RackLayout::DataInit(RackItem& leader, float pickHeight) {
  myLord = leader;
  pickType = pickHeight;
  myType = E_ItemType::货架;
  Object().SetTag("Rack_Layout");
  // A type that can't be read leaves thisCargoType as it was. A type that can be read but is no
  // rack kind sets it to 无.
  if (const auto kind = ItemData::ReadType(leader.RackGoodsID()); kind != E_GoodsType::Null) {
    thisCargoType = StorageOfRack(kind);
  }
  // The tag moves out, because the grid takes every child for goods.
  goodsLabel = Object().GetComponentInChildren<GoodsLabel>(Search::IncludeInactive);
  goodsLabel->Object().SetParent(Object().Parent());
  itemPosManager = Object().AddComponent<ObjectAligner>();
  AudioInit(stockingSound, 1, 7);
  // Has to come after the label lookup, because it hides the label and takes name and logo from
  // myLord.
  ResetRackInfo();
}

void RackLayout::ResetRackInfo() {
  RemoveAllLocalizationListener();
  myName = myLord->RackName() + '(' + myName + ')';
  myLogo = myLord->RackLogo();
  goodsID = noGoods;
  goodsLabel->Object().SetActive(false);
}

// Turns an empty shelf into one for these goods. maxContainers is read here, so callers must run
// this before they rely on the limit for a new kind.
void RackLayout::RecordGoodsInfo(int id) {
  goodsID = id;
  maxContainers = ItemData::ReadInt(id, E_ItemKeyWord::oneitemcount);
  myLogo = ItemData::LoadIcon(id);
  goodsLabel->SetLabel(id, myLogo);
  goodsLabel->Object().SetActive(true);
  RegisterLocalization2Name(fmt::format("item_{}", id));
}

void RackLayout::OnRackNameChange(const std::string& rackName) {
  // A stocked shelf bears the name of its goods, so a new rack name is taken only while it is
  // empty.
  if (hasCount == 0) myName = rackName;
}

Vec3 RackLayout::StandingPos() const { return myLord->StandingPos(); }

bool RackLayout::CanIn(int id, E_StorageType type, bool needOutlineTips) {
  const bool fits = type == thisCargoType && IsSameGoods(id);
  if (needOutlineTips) SetHightLightShow(fits ? goodOutLineColor : badOutLineColor, 2, false, false);
  return fits;
}

bool RackLayout::ReceiveGoods(SceneObject& goods) {
  if (!canUsed) {
    EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.货架未启用");
    return false;
  }
  const auto product = goods.GetComponent<ProductItem>();
  // Tested before anything changes, so a refused unit leaves the shelf as it was.
  if (!product || !IsSameGoods(product->id) || hasCount >= maxContainers) return false;

  if (hasCount == 0) RecordGoodsInfo(product->id);
  // The aligner is set up with the first unit that arrives and is not set up again while HasInit
  // holds.
  if (!itemPosManager->HasInit()) itemPosManager->Initialize(goods, spacing, ObjectAligner::noLevels, oneRowCount);
  const std::optional<Vec3> slot = itemPosManager->TryGetAlignerPosAndRotation(goods);
  // Without a slot the unit is still accepted and counted, but flies to the shelf's local origin.
  if (!slot) GameTool::LogError("货架管理：物品位置加载错误");
  FlyToSlot(goods, slot.value_or(Vec3()));
  // Counted before the save and the change notice, so both find the new unit in GoodsCount.
  ++hasCount;
  myLord->SaveData();
  OnInfoChange();
  return true;
}

// The height runs in three legs that must join up: a lift of 0.1 until 0.15 s, a rise to 0.3 above
// the slot until 0.45 s (0.15 + 0.3), then a drop that ends at 0.7 s (0.45 + 0.25). Sideways
// movement and turning end at 0.5 s, so the sound plays shortly before the vibration. Changing one
// duration means changing the delays after it.
void RackLayout::FlyToSlot(SceneObject& goods, Vec3 slot) {
  using enum tween::Axis;
  tween::MoveLocalTo(goods, X, slot.x, 0.5f).Eased(Ease::InOutSine);
  tween::MoveLocalTo(goods, Z, slot.z, 0.5f).Eased(Ease::InOutSine);
  tween::MoveLocalTo(goods, Y, goods.LocalPosition().y + 0.1f, 0.15f).Eased(Ease::Linear);
  tween::MoveLocalTo(goods, Y, slot.y + 0.3f, 0.3f).Eased(Ease::OutQuint).Delayed(0.15f);
  tween::MoveLocalTo(goods, Y, slot.y, 0.25f).Eased(Ease::OutQuint).Delayed(0.45f).OnComplete([] {
    GameTool::PhoneVibrate(20);
  });
  tween::TurnLocalTo(goods, Quat(), 0.5f).Eased(Ease::InOutSine).OnComplete(this, [this] { PlayAudio(); });
}

void RackLayout::AddGoods(int id, int count) {
  if (count <= 0 || !ItemData::IsGoods(id)) return;
  RecordGoodsInfo(id);
  const std::string name = ItemData::ReadItemName(id);
  // Stops at the shelf's limit: a saved count of 20 with a limit of 12 makes 12 units. If a unit
  // can't be created, hasCount stays at the number that were.
  for (; hasCount < std::min(count, maxContainers); ++hasCount) {
    const auto product = ProductItem::Create(id, Object());
    if (!product) break;
    product->Object().SetName(fmt::format("{}(saveData)—{}", name, hasCount));
  }
  if (hasCount == 0) return ResetRackInfo();
  itemPosManager->Initialize(Object().Child(0), spacing, ObjectAligner::noLevels, oneRowCount);
  itemPosManager->RefreshAllChildrenPos();
}

std::vector<Handle<ProductItem>> RackLayout::GetGoodsInfo(int count) const {
  std::vector<Handle<ProductItem>> products;
  // A count below 1 is read as 1, and the stock caps it: with 3 units, asking for 5 gives 3 and
  // asking for 0 gives 1. An empty shelf gives an empty list.
  for (int i = 0; i < std::min(std::max(count, 1), hasCount); ++i) {
    products.push_back(Object().Child(i).GetComponent<ProductItem>());
    products.back()->price = ProductItem::SalePrice(goodsID);
  }
  return products;
}

std::vector<Handle<ProductItem>> RackLayout::TakeGoods(int count) {
  // Units are collected and priced first, because ResetRackInfo clears the goodsID that the price
  // depends on, and removing units while indexing children could skip some.
  auto taken = GetGoodsInfo(count);
  if (taken.empty()) return taken;
  hasCount -= static_cast<int>(taken.size());
  if (hasCount == 0) ResetRackInfo();
  for (const auto& product : taken) itemPosManager->RemoveItem(product->Object(), nullptr);
  myLord->SaveData();
  OnInfoChange();
  return taken;
}

void RackLayout::OnLookMe(PBehaviour& player) {
  player.SetRack2Box(this);
  myLord->LightUp();
  BaseItem::OnLookMe(player);
}

void RackLayout::OnNotLookMe(PBehaviour& player) {
  player.SetRack2Box(nullptr);
  myLord->LightDown();
  BaseItem::OnNotLookMe(player);
}

// A shelf can't be picked up alone: a long press on it hands over the whole rack.
void RackLayout::OnLongPressHandleByPlayer(PBehaviour& player) { myLord->BeTakenBy(player); }

void RackLayout::SetHightLightShow(Color color, float width, bool needContinue, bool needSet) {
  myLord->SetHightLightShow(color, width, needContinue, needSet);
}

void RackLayout::CancelKeepLight() { myLord->CancelKeepLight(); }

Handle<Component> RackLayout::HandlingOwner() const { return myLord; }
