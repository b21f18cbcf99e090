/*
 * Derives the number of columns and the size of a cell from the room inside the padding, then
 * turns each member's index into a column or a row. Both axes use the same column count, so the
 * widths and heights of one pass agree on the grid.
 */
#include "engine/ui/layout/GridLayout.h"

namespace engine {
namespace {

// Keeps a column that fits exactly from being lost to rounding.
constexpr float slack = 0.01f;

}  // namespace

ENGINE_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cell", cell);
  fields("columns", columns);
  fields("stretch", stretch);
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const float gap = Spacing(widthAxis);
  // The last column needs no gap after it, so one gap is added to the room: room 940, cells of 300
  // and gaps of 20 give 960 / 320 = 3. The lower bounds avoid a division by zero and keep at least
  // one column.
  return std::max(1, static_cast<int>((Room(widthAxis) + gap + slack) / std::max(1.0f, cell.x + gap)));
}

float GridLayout::CellLength(LayoutAxis axis) const {
  if (axis == heightAxis || !stretch) return cell[axis];
  // Room 620 with 3 columns and gaps of 10 gives 630 / 3 - 10 = 200.
  return (Room(axis) + Spacing(axis)) / static_cast<float>(ColumnCount()) - Spacing(axis);
}

float GridLayout::ContentLength(LayoutAxis axis) const {
  const int across = ColumnCount();
  // Rows round up: 7 members in 3 columns take (7 + 2) / 3 = 3 rows.
  const int count = axis == widthAxis ? across : (static_cast<int>(Members().size()) + across - 1) / across;
  // No rows must give 0, not minus one gap.
  return count == 0 ? 0 : static_cast<float>(count) * (CellLength(axis) + Spacing(axis)) - Spacing(axis);
}

void GridLayout::Arrange(LayoutAxis axis) {
  const int across = ColumnCount();
  const float length = CellLength(axis);
  const float first = AlignedStart(axis, ContentLength(axis));
  for (int index = 0; const Member& member : Members()) {
    // With 3 columns, index 4 stands in column 1 of row 1, both counted from 0.
    const int step = axis == widthAxis ? index % across : index / across;
    Place(*member.rect, axis, first + static_cast<float>(step) * (length + Spacing(axis)), length);
    ++index;
  }
}

}  // namespace engine
