/*
 * Checks rows, grids and panels that size themselves to their content, by the boxes their children
 * end up with. Trees are built from YAML on the fixture's canvas, changed through their objects,
 * and measured again after a frame. A counting rule placed beside the grid shows how often a
 * layout is really rebuilt.
 */
#include "ScreenFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutRule.h"

namespace {

using namespace engine;
using namespace test;

class RebuildCounter : public LayoutRule {
 public:
  // Arrange comes once for each axis, so counting the width pass alone makes one rebuild count as
  // one.
  void Arrange(LayoutAxis axis) override { count += axis == widthAxis; }
  int count = 0;
};
ENGINE_COMPONENT(RebuildCounter);

class Layouts : public ScreenFixture {
 protected:
  // Left, top, width and height, from the top left of the parent.
  Vec4 Box(std::string_view name) const {
    // Corner 1 is the upper left one. World y points up, so the difference is negated to count
    // downwards from the parent's top.
    const Vec3 corner = Named(name).GetRect()->WorldCorners()[1] - Named(name).Parent()->GetRect()->WorldCorners()[1];
    return {corner.x, -corner.y, Named(name).GetRect()->Size()};
  }
};

TEST_F(Layouts, ARowSkipsInactiveAndIgnoredChildrenAndSharesWhatIsLeft) {
  Show(R"(
- Rect: {size: [600, 200]}
  HorizontalLayout: {padding: [10, 20, 30, 40], spacing: 20, align: bottom-right}
  children:
    - {name: Fixed, Rect: {anchor: top-left, size: [100, 50]}}
    - {name: Off, active: false, Rect: {}}
    - {name: Badge, Rect: {anchor: top-left}, LayoutItem: {ignore: true}}
    - {name: One, Rect: {}, LayoutItem: {flex: 1}}
    - {name: Two, Rect: {}, LayoutItem: {flex: 2}}
)");
  // Padding is left, top, right, bottom. 600 - 10 - 30 - 2 * 20 - 100 leaves 420, shared 1 to 2 as
  // 140 and 280 whatever the children's own widths, so Two starts at 10 + 100 + 20 + 140 + 20 =
  // 290. Bottom alignment puts Fixed at 200 - 40 - 50 = 110.
  EXPECT_THAT(Box("Fixed"), IsNear(Vec4(10, 110, 100, 50), 0.01f));
  EXPECT_THAT(Box("Two"), IsNear(Vec4(290, 60, 280, 100), 0.01f));
  EXPECT_THAT(Box("Badge"), IsNear(Vec4(0, 0, 100, 100), 0.01f));

  Named("One").SetActive(false);
  Named("Two").SetActive(false);
  RunFrames();
  // With nothing flexible left, the alignment shows: 600 - 30 - 100 = 470.
  EXPECT_THAT(Box("Fixed"), IsNear(Vec4(470, 110, 100, 50), 0.01f));
}

TEST_F(Layouts, AGridFollowsItsWidthAndItsChildrenAndRestsOtherwise) {
  Show(R"(
- name: Frame
  Rect: {size: 340}
  children:
    - name: Grid
      Rect: {anchor: top-fill}
      GridLayout: {cell: [100, 50], spacing: [20, 10], align: top-left}
      FitToContent: {height: true}
      RebuildCounter: {}
      children: [{each: 4, name: Cell$i, Rect: {}}]
)");
  // Three cells and two gaps need exactly 340, so the fourth cell opens the second row.
  EXPECT_THAT(Box("Cell3"), IsNear(Vec4(0, 60, 100, 50), 0.01f));
  const int before = Get<RebuildCounter>("Grid").count;
  RunFrames(5);
  EXPECT_EQ(Get<RebuildCounter>("Grid").count, before);

  // One unit less leaves room for two columns. The copy makes five cells, hence three rows: 3 * 50
  // + 2 * 10 = 170. Both changes fall in one frame and must cost one rebuild.
  Named("Frame").GetRect()->SetSize({339, 340});
  Named("Cell0").Instantiate(Named("Grid"));
  RunFrames();
  EXPECT_EQ(Get<RebuildCounter>("Grid").count, before + 1);
  EXPECT_THAT(Box("Cell3"), IsNear(Vec4(120, 60, 100, 50), 0.01f));
  EXPECT_THAT(Box("Grid"), IsNear(Vec4(0, 0, 339, 170), 0.01f));
}

TEST_F(Layouts, APanelFitsItsTextWhichWrapsAtItsWidest) {
  Show(R"(
- name: Panel
  active: false
  Rect: {}
  VerticalLayout: {padding: 10}
  FitToContent: {width: true, height: true}
  children:
    - {name: Words, Rect: {}, Text: {text: Hi}, FitToContent: {width: true, height: true, maxWidth: 300}}
)");
  // RebuildNow has to work on an inactive panel, so that its size is known before it is shown.
  layout::RebuildNow(Named("Panel"));
  const Vec2 small = Named("Panel").GetRect()->Size();
  EXPECT_NEAR(small.x, Get<Text>("Words").PreferredWidth() + 20, 1);

  Named("Panel").SetActive(true);
  RunFrames();
  Get<Text>("Words").SetText("Far too many words to stand side by side in one line");
  RunFrames();
  // The text stops at its widest, 300, and the padding adds 10 on both sides. The height without
  // padding must exceed two single lines.
  EXPECT_NEAR(Box("Panel").z, 320, 0.01f);
  EXPECT_GT(Box("Panel").w - 20, (small.y - 20) * 2);
}

}  // namespace
