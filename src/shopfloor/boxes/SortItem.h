#pragma once

#include "engine/scene/Component.h"

// The inside of a box. Its children are the goods, which it lays out in rows about its origin.
class SortItem : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // Measures the goods and, the first time, decides how many make a row.
  void Init();
  // With animation they hop to their places one after another.
  void RefreshItem(bool isAnimation);
  // The last one. It stays a child until a rack layer takes it over.
  engine::SceneObject& GetOneGoods() const { return Object().Child(Object().ChildCount() - 1); }

 private:
  engine::Vec3 SlotOf(int index) const;

  engine::Vec3 itemBody;
  engine::Vec3 spacing;
  int oneRowCount = -1;  // -1 leaves it to Init.
};
