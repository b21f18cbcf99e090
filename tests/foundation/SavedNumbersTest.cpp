#include "engine/store/Store.h"
#include "foundation/saves/SavedValues.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/SqlWrites.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr GameTool::Reach<int> level{1, 100};
constexpr GameTool::Reach<float> money{-1000, 1000};
constexpr int newLevel = 1;
constexpr float newMoney = 30;

// Which of the two keys the errors name.
std::pair<bool, bool> Named(const std::vector<std::string>& errors) {
  const auto names = [&](std::string_view key) {
    return std::ranges::any_of(errors, [&](const std::string& error) { return error.starts_with(key); });
  };
  return {names("Level "), names("Money ")};
}

}  // namespace

// Every kind of value that a save can hold, put there by another program, as the readers of a whole number and of a
// real number see it. Only the number of the reader's own kind within its reach is taken; everything else is told
// once, and the new game's number takes its place.
TEST(SavedNumbers, AreReadInFullAndAnythingThatNoPlayWritesIsDamage) {
  const struct {
    const char* stored;
    int asLevel;  // When it is the level.
    float asMoney;
  } cases[] = {
      {"5", 5, newMoney},                   // An integer in reach, and money of another kind than the game's.
      {"500", newLevel, newMoney},          // Out of the level's reach, and still of the other kind as money.
      {"4294967301", newLevel, newMoney},   // Wide: cut to 32 bits it would be 5.
      {"-4294967295", newLevel, newMoney},  // Cut, it would be 1.
      {"5.0", newLevel, 5},                 // A real number in reach.
      {"1e18", newLevel, newMoney},         // Beyond every reach.
      {"9e999", newLevel, newMoney},        // Infinite.
      {"'5'", newLevel, newMoney},          // Text, which reads as a number only to a program that guesses.
      {"'x'", newLevel, newMoney},
      {"x'0500000000000000'", newLevel, newMoney},  // A blob.
      {"NULL", newLevel, newMoney},
  };
  int row = 0;
  for (const auto& [stored, asLevel, asMoney] : cases) {
    SCOPED_TRACE(stored);
    const fs::path folder = test::TempFolder() / std::to_string(++row);
    fs::create_directories(folder);
    test::WriteSaved(folder, "Level", stored);
    test::WriteSaved(folder, "Money", stored);

    store::Open(folder);
    EXPECT_EQ(GameTool::GetIntWithin("Level", newLevel, level), asLevel);
    EXPECT_EQ(GameTool::GetFloatWithin("Money", newMoney, money), asMoney);
    const auto [levelTold, moneyTold] = Named(test::TakeErrors());
    EXPECT_EQ(levelTold, asLevel == newLevel);
    EXPECT_EQ(moneyTold, asMoney == newMoney);

    // What was told is mended in the save, so that it is told only once.
    store::Close();
    store::Open(folder);
    EXPECT_EQ(GameTool::GetIntWithin("Level", newLevel, level), asLevel);
    EXPECT_EQ(GameTool::GetFloatWithin("Money", newMoney, money), asMoney);
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
    store::Close();
  }
}
