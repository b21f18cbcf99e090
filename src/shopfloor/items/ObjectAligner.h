#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

// Keeps its object's children in a grid of slots: along a row, row behind row and, if asked, level above level. The
// grid is measured from its first item and dissolves with its last; a freed slot goes to the next item.
class ObjectAligner : public engine::Component {
 public:
  static constexpr int automatic = -1;
  static constexpr int noLevels = -1;

  bool HasInit() const { return !allPosInfo.empty(); }
  // An automatic row holds three wide items or four narrow ones.
  void Initialize(const engine::SceneObject& beSortItem, engine::Vec3 gaps, int rowsPerLevel, int itemsPerRow);

  // Adopts the item where it is, and answers its slot's local position. A slot is never turned.
  std::optional<engine::Vec3> TryGetAlignerPosAndRotation(engine::SceneObject& item);
  // Frees the item's slot, stops its flight and hands it to a new parent.
  bool RemoveItem(engine::Handle<engine::SceneObject> beRemove, engine::Handle<engine::SceneObject> remove2Parent);
  // For children that have no slots yet: gives each one now, and sends them there one after another.
  void RefreshAllChildrenPos();

 private:
  struct PosInfo {
    engine::Vec3 pos;
    engine::Handle<engine::SceneObject> hasItem;
  };

  engine::Vec3 SlotPosition(int index) const;

  engine::Vec3 spacing;
  engine::Vec3 itemBodySize;
  int oneRowCount = 1;
  int nextLayerRowCount = noLevels;
  std::vector<PosInfo> allPosInfo;
};
