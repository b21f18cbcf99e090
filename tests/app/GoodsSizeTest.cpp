#include "engine/render/Mesh.h"
#include "engine/text/Parse.h"
#include "support/Fixtures.h"

namespace engine {
namespace {

constexpr float tolerance = 0.005f;

// Goods lie in one level, so one that is too big pokes through its box or hangs off its layer.
TEST(GoodsSize, AFullCaseFitsInABoxAndOnALayer) {
  constexpr int templateColumn = 4, countColumn = 7, headingLines = 3;
  const std::vector<std::string> lines = Split(Trim(assets::ReadFile("Cfg/ItemCfg.csv")), '\n');
  for (const std::string& line : std::span(lines).subspan(headingLines)) {
    SCOPED_TRACE(line);
    const std::vector<std::string> cells = Split(line, ',');
    const float count = ParseFloat(cells.at(countColumn)).value();
    if (count == 1) continue;  // A rack.

    const Vec3 size = assets::Load<Mesh>("Models/Goods/" + cells[templateColumn])->GetBounds().Size();
    const float boxRow = size.x - size.z > 0.05f ? 3 : 4;
    EXPECT_LE(size.x * boxRow, 0.8f + tolerance);
    EXPECT_LE(size.z * std::ceil(count / boxRow), 0.6f + tolerance);

    constexpr float layerRow = 4, layerGap = 0.01f;
    EXPECT_LE((size.x + layerGap) * layerRow - layerGap, 1 + tolerance);
    EXPECT_LE((size.z + layerGap) * std::ceil(count / layerRow) - layerGap, 0.56f + tolerance);
    EXPECT_LE(size.y, 0.32f + tolerance);
  }
}

}  // namespace
}  // namespace engine
