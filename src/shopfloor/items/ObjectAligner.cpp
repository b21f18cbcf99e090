/*
 * Gives each child of its object a slot in a grid and remembers who holds it. The first item is
 * measured to set the cell size and row length, and each slot's position then follows from its
 * index alone. Placing an item makes it a child first, and the child count then decides between a
 * new slot and a freed one. Items should therefore leave through RemoveItem, which frees the slot
 * and the parent together.
 */
#include "shopfloor/items/ObjectAligner.h"

#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameTool.h"

using namespace engine;

void ObjectAligner::Initialize(const SceneObject& beSortItem, Vec3 gaps, int rowsPerLevel, int itemsPerRow) {
  constexpr float widestNarrowItem = 0.15f;
  const auto model = beSortItem.GetComponentInChildren<MeshRenderer>();
  if (!model) return GameTool::LogError("物品排序管理：所添加物品没有需要的网格模型");

  spacing = gaps;
  // The absolute value keeps the size positive when the model is mirrored by a negative scale.
  itemBodySize = model->LocalBounds().Size() * glm::abs(model->Object().LocalScale());
  // The floor of 1 keeps SlotPosition from dividing by zero when both counts are automatic.
  nextLayerRowCount = rowsPerLevel == noLevels ? noLevels : std::max({rowsPerLevel, itemsPerRow, 1});
  oneRowCount = itemsPerRow > 0 ? itemsPerRow : itemBodySize.x > widestNarrowItem ? 3 : 4;
  // One empty slot is enough to make HasInit true; the first item then fills it.
  allPosInfo = {{SlotPosition(0)}};
}

// Rows are centred on x, and begin at z 0.
Vec3 ObjectAligner::SlotPosition(int index) const {
  // With 3 in a row, no levels, a size of 0.2 and gaps of 0.01, index 4 is row 1, column 1: x is 0
  // and z is 0.21 + 0.1 = 0.31.
  const int row = index / oneRowCount;
  const bool stacks = nextLayerRowCount != noLevels;
  const Vec3 cell(index % oneRowCount, stacks ? row / nextLayerRowCount : 0, stacks ? row % nextLayerRowCount : row);
  return (cell - Vec3(oneRowCount - 1, 0, 0) * 0.5f) * (itemBodySize + spacing) + Vec3(0, 0, itemBodySize.z / 2);
}

std::optional<Vec3> ObjectAligner::TryGetAlignerPosAndRotation(SceneObject& item) {
  if (!HasInit()) Initialize(item, Vec3(0.01f), noLevels, automatic);
  if (!HasInit()) return std::nullopt;
  if (item.Parent() != Object()) item.SetParent(Object());

  const int slotCount = static_cast<int>(allPosInfo.size());
  // The item already counts as a child here. With two slots filled, a third item makes 3 > 2 and
  // adds a slot; had one been removed before, 2 > 2 fails and the loop reuses the gap.
  if (Object().ChildCount() > slotCount) return allPosInfo.emplace_back(PosInfo{SlotPosition(slotCount), item}).pos;
  for (PosInfo& slot : allPosInfo) {
    if (slot.hasItem) continue;
    slot.hasItem = item;
    return slot.pos;
  }
  GameTool::LogError(
      "物品排序：数据列表超出了子物体的数量，但是没有一个位置是空的，是否移除子物体的时候没有移除数据？/ "
      "已经存在内部的物体被重复添加了");
  return std::nullopt;
}

bool ObjectAligner::RemoveItem(Handle<SceneObject> beRemove, Handle<SceneObject> remove2Parent) {
  if (!beRemove) {
    GameTool::LogError("物品排序：移除物品时，传入的物体是null");
    return false;
  }
  if (const auto parent = beRemove->Parent(); parent != Object()) {
    GameTool::LogError(fmt::format("物品排序：移除物品时，传入的物体[{}]不是[{}]所管理的子物体，它在[{}]节点下",
                                   beRemove->Name(), Object().Name(), parent ? parent->Name() : ""));
    return false;
  }
  const auto slot = std::ranges::find(allPosInfo, beRemove, &PosInfo::hasItem);
  if (slot == allPosInfo.end()) return false;

  slot->hasItem = nullptr;
  // The flight is in local coordinates, so it must end before the parent changes, or it would pull
  // the item to its old slot's position under the new one.
  tween::Kill(*beRemove);
  beRemove->SetParent(remove2Parent);
  // Clearing the slots makes HasInit false, so the next item is measured afresh.
  if (Object().ChildCount() == 0) allPosInfo.clear();
  return true;
}

void ObjectAligner::RefreshAllChildrenPos() {
  float delay = 0;
  for (const auto& child : Object().Children()) {
    // Three children set off at 0, 0.2 and 0.4 seconds, and the last arrives at 0.9. A child
    // without a slot goes to the origin.
    tween::MoveLocalTo(*child, TryGetAlignerPosAndRotation(*child).value_or(Vec3()), 0.5f).Delayed(delay);
    tween::TurnLocalTo(*child, Quat(), 0.5f).Delayed(delay);
    delay += 0.2f;
  }
}
