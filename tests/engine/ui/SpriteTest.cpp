/*
 * Checks that sprites described in YAML paint their layers where the text puts them, that a bitmap
 * survives the way through a sprite, and that faulty layers are refused. Painting is judged by the
 * alpha at one point that must be covered and one that must be clear.
 */
#include "engine/ui/Sprite.h"
#include "support/Fixtures.h"

namespace engine {
namespace {

// The file name given here is not read from disk; it is what error messages must quote.
Sprite Parse(const std::string& yaml) { return Read<Sprite>(DataNode::ParseYaml(yaml, "Own.sprite.yaml")); }

TEST(Sprite, LayersLieWhereTheyAreWritten) {
  struct Case {
    std::string layers;
    Vec2 covered, clear;
  };
  // Angles start at positive y and turn towards positive x: the wedge from 0 to 90 covers (20,
  // 20), and the ring up to 270 leaves (-28, 28) clear. A scale of -1 mirrors the polygon, so (40,
  // 10) moves to (-40, 10). The line is neither closed nor filled.
  for (const auto& [layers, covered, clear] :
       std::vector<Case>{{"{circle: 10, at: [30, 30]}", {30, 30}, {30, -30}},
                         {"{circle: 10, stroke: 6}", {13, 0}, {19, 0}},
                         {"{rect: [100, 10], turn: 45}", {25, -25}, {25, 25}},
                         {"{ring: 40, from: 0, to: 270}", {-28, -28}, {-28, 28}},
                         {"{wedge: 60, from: 0, to: 90}", {20, 20}, {-20, 20}},
                         {"{star: 60}", {0, 45}, {0, -45}},
                         {"{polygon: [[0, 0], [50, 0], [50, 50]], scale: [-1, 1]}", {-40, 10}, {40, 10}},
                         {"{line: [[-40, 0], [0, 40], [40, 0]]}", {20, 20}, {0, 10}},
                         {"{circle: 50}, {circle: 20, blend: erase}", {35, 0}, {0, 0}},
                         {"{circle: 20}, {rect: 100, blend: inside}", {0, 0}, {35, 0}},
                         {"{icon: close}", {20, 20}, {30, 0}},
                         {"{emoji: 🍎, size: 50, at: [-30, 0]}", {-30, 0}, {30, 0}}}) {
    const Raster raster = Parse("layers: [" + layers + "]").Render({256, 256});
    // Layer coordinates count from the middle and a unit is two pixels, so (30, -30) is read at
    // (188, 68).
    EXPECT_GT(raster.Sample(covered * 2.0f + 128.0f).a, 0.95f) << layers;
    EXPECT_LT(raster.Sample(clear * 2.0f + 128.0f).a, 0.05f) << layers;
  }
}

TEST(Sprite, GivesBackTheBitmapThatItWasMadeFrom) {
  Bitmap bitmap(3, 2);
  // The marked pixels lie in opposite corners and differ, so a flipped or turned copy fails. The
  // alpha of 128 shows that half transparent colours come back unchanged too.
  bitmap.At(0, 0) = {255, 0, 0, 255};
  bitmap.At(2, 1) = {10, 200, 30, 128};
  EXPECT_EQ(Sprite::FromBitmap(bitmap)->ToBitmap(3, 2).pixels, bitmap.pixels);
}

TEST(Sprite, ABadLayerNamesItsLine) {
  for (const std::string layer : {"{icon: no_such}", "{emoji: x}", "{circle: 5, width: 2}", "{at: [1, 2]}",
                                  "{line: [[0, 0]]}", "{circle: 5, scale: 0}", "{text: 𓀀}"}) {
    EXPECT_THAT([&] { Parse("layers:\n  - " + layer); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Own.sprite.yaml:2")))
        << layer;
  }
}

}  // namespace
}  // namespace engine
