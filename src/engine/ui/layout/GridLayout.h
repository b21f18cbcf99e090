#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Children in equal cells, filled row by row.
//
//   GridLayout: {cell: [300, 360], spacing: 20, align: top}     as many columns as fit
//   GridLayout: {cell: [0, 120], columns: 3, stretch: true}     the cells widen until they fill the row
class GridLayout final : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  void Arrange(LayoutAxis axis) override;

 private:
  float ContentLength(LayoutAxis axis) const override;
  int ColumnCount() const;
  float CellLength(LayoutAxis axis) const;

  Vec2 cell{100};
  int columns = 0;
  bool stretch = false;
};

}  // namespace engine
