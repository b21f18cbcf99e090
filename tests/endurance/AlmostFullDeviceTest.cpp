#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/store/Store.h"
#include "engine/text/JsonValue.h"
#include "foundation/config/GameDefine.h"
#include "support/SmallDisk.h"

namespace {

using namespace engine;

std::string Output(const std::string& command) {
  std::string output;
  FILE* run = popen(command.c_str(), "r");
  char buffer[4096];
  for (size_t count; (count = fread(buffer, 1, sizeof buffer, run)) > 0;) output.append(buffer, count);
  pclose(run);
  return output;
}

// The log of the save once grew to four megabytes before it was folded back, and a device with less room than that
// lost every day of play without a word.
TEST(AlmostFullDevice, ThreeDaysOfPlayOnAMegabyteAreAllSaved) {
  test::SmallDisk disk(1 << 20);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();

  const std::string output =
      Output(fmt::format("{} days --days 3 --data-dir {} 2>&1", PLAYTEST, disk.Folder().string()));
  const std::string lastLine = output.substr(output.find_last_of('\n', output.size() - 2) + 1);
  const JsonValue report = JsonValue::Parse(lastLine);
  ASSERT_TRUE(report["ok"].AsBool()) << output;
  EXPECT_EQ(report["errors"].AsNumber(), 0);

  store::Open(disk.Folder());
  EXPECT_EQ(store::GetInt("CurrentLevel"), report["level"].AsNumber());
  EXPECT_EQ(store::GetFloat("CurrentMoney"), static_cast<float>(report["money"].AsNumber()));
  EXPECT_EQ(static_cast<int>(store::GetFloat("GameTime")) / GameDefine::OneDayTime, report["game_day"].AsNumber());
  store::Close();
}

}  // namespace
