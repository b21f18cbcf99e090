/*
 * Checks the cloud archive that keeps its slots on this machine, as one JSON text under storeKey
 * in the engine's store. Slot() and Keys() ask through VemloSdk and turn the answer to JSON; they
 * return at once, so the callback has to run inside the call.
 */
#include "engine/Frame.h"
#include "engine/store/Store.h"
#include "sdk/VemloSdk.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace {

using namespace Vemlo;

constexpr const char* storeKey = "VEMLO_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY";

std::string Slot(const std::string& key) {
  std::string json;
  VemloSdk::Instance().CloudArchive_GetData(key, [&](const auto& slot) { json = ToVemloJson(slot); }, {});
  return json;
}

std::string Keys() {
  std::string json;
  VemloSdk::Instance().CloudArchive_GetKeys([&](const auto& keys) { json = ToVemloJson(keys.KeyVersion); }, {});
  return json;
}

TEST(CloudArchive, ASlotSurvivesARestartWithoutAProperQuit) {
  const auto& folder = test::TempFolder();
  const auto firstRun = [&] {
    engine::StartUp(folder);
    VemloSdk::Instance().CloudArchive_SetData("a", 3, "x");
    // The frames give the store its chance to write; _Exit then skips destructors and exit
    // handlers, so nothing is saved on the way out.
    test::RunFrames();
    std::_Exit(0);
  };
  ASSERT_EXIT(firstRun(), testing::ExitedWithCode(0), "");

  engine::StartUp(folder);
  EXPECT_EQ(engine::store::GetString(storeKey), R"({"a":{"Key":"a","Version":3,"Content":"x"}})");
  EXPECT_EQ(Slot("a"), R"({"Key":"a","Version":3,"Content":"x"})");
}

TEST(CloudArchive, ADamagedTextStartsEmptyAndAnOlderVersionReplacesANewer) {
  engine::store::SetString(storeKey, "not JSON");
  EXPECT_EQ(Keys(), "[]");
  EXPECT_EQ(Slot("b"), R"({"Key":"b","Version":0,"Content":""})");

  VemloSdk::Instance().CloudArchive_SetData("b", 3, "x");
  VemloSdk::Instance().CloudArchive_SetData("a", 2, "x");
  // Version 1 replaces 3, and b keeps its place before a.
  VemloSdk::Instance().CloudArchive_SetData("b", 1, "y");
  EXPECT_EQ(Keys(), R"([{"key":"b","version":1},{"key":"a","version":2}])");
}

}  // namespace
