/*
 * Makes objects out of YAML text with a small Fruit component to fill in. One test lays
 * parameters, repetition and changes over a piece; the other feeds in a wrong line at a time and
 * reads the AssetError. Both go through Make, so parsing, name lookup and the fields listed by
 * Describe are tried together.
 */
#include "engine/assets/Asset.h"
#include "support/Fixtures.h"

namespace {

using namespace engine;
using namespace test;

enum class Ripeness { Null = -1, 生 = 0, 熟 = 5 };

struct Fruit : Component {
  void Describe(Fields& fields) override {
    fields("ripeness", ripeness);
    fields("weight", weight);
    fields("skin", skin);
    fields("neighbour", neighbour);
  }

  Ripeness ripeness = Ripeness::Null;
  float weight = 0;
  Color skin;
  Handle<Fruit> neighbour;
};
ENGINE_COMPONENT(Fruit);

TEST(Document, PiecesAreRepeatedAndLaidOver) {
  WriteAsset("Bowl.piece.yaml", R"(
params: {count: 1, skin: red}
children:
  - each: $count
    name: fruit$i
    at: [$(i * 0.5 - 1), 0, 0]
    Fruit: {skin: $skin, weight: 1}
)");
  // Bowl gives fruit0 to fruit2 at x -1, -0.5 and 0. The second list pairs rows 0 and 1 with L and
  // R, but its condition drops row 0, so 1L and 1R bring the count to 5. A doubled $ in a name
  // comes out as a plain one.
  SceneObject& bowl = Make(R"(
use: Bowl
with: {count: 3, skin: $teal}
change: {fruit2: {Fruit: {ripeness: 熟}}}
children:
  - {name: "$row$side $$5", each: {row: 2, side: [L, R]}, if: $row}
)");
  ASSERT_EQ(bowl.ChildCount(), 5);
  EXPECT_EQ(bowl.Child(1).LocalPosition().x, -0.5f);
  EXPECT_EQ(bowl.Child(4).Name(), "1R $5");
  const auto last = bowl.Child(2).GetComponent<Fruit>();
  EXPECT_EQ(EnumName(last->ripeness), "熟");
  // The change names only the ripeness, so the weight from the piece must survive it.
  EXPECT_EQ(last->weight, 1);
  EXPECT_EQ(last->skin, Color::Parse("#1FA89A"));
}

TEST(Document, MistakesNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"Vegetable: {}", "unknown key or component 'Vegetable'"},
      {"Fruit: {colour: red}", "unknown 'colour'"},
      {"Fruit: {weight: 1kg}", "'1kg' is not a number"},
      {"Fruit: {ripeness: rotten}", "unknown 'rotten'"},
      {"Fruit: {neighbour: nobody}", "there is no object 'nobody'"},
      {"Fruit: {neighbour: 'asset:Nowhere'}", "there is no Nowhere.template.yaml"},
      {"at: [1, 2]", "expected 3 numbers"},
      {"at: $nowhere", "unknown name '$nowhere'"},
      {"use: Nowhere", "there is no 'Nowhere' to use"},
      {"name: twice", "'name' is given twice"},
      {"at: ]", ""},
  };
  for (const auto& [line, complaint] : cases) {
    EXPECT_THAT([yaml = std::string("name: bad\n") + line] { Make(yaml); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr(std::string(".template.yaml:2: ") + complaint)));
  }
}

}  // namespace
