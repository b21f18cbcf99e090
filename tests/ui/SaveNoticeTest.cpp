#include "engine/Frame.h"
#include "engine/ui/Text.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/Shop.h"
#include "support/SmallDisk.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

std::string NoticeWords() {
  const Handle<SceneObject> words = FindShown("SaveNotice/Words");
  return words ? words->GetComponent<Text>()->GetText() : "";
}

TEST(SaveNotice, TellsOfAFullDeviceUntilTheSaveCatchesUp) {
  SmallDisk disk(4 << 20);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();

  const double earned =
      InOwnProcess([&] {
        StartGame({.dataFolder = disk.Folder()}, PrepareFreePlay);
        Wait(1);
        Expect(!FindShown("SaveNotice/Banner"), "no notice while saving works");

        // Going to the background folds the log back and gives up its room, which the device then fills.
        SetInBackground(true);
        SetInBackground(false);
        disk.Fill();
        DataManager::AddMoney(5, "");
        WaitUntil(
            "a notice", [] { return !NoticeWords().empty(); }, 0.2f);
        Expect(NoticeWords() == "Progress cannot be saved: the device is full.",
               "the notice, not '" + NoticeWords() + "'");
        Wait(10);
        Expect(FindShown("SaveNotice/Banner/Sign") && NoticeWords().empty(), "only the sign after a while");
        // It is told once: the tries at every frame since then do not repeat it.
        Expect(LoggedErrors().size() == 1, "one error logged");
        ForgetLoggedErrors();

        disk.Free();
        WaitUntil(
            "the notice to go once saving works", [] { return !FindShown("SaveNotice/Banner"); }, 0.2f);
        return DataManager::GetCurrentMoney();
      }).AsNumber();

  store::Open(disk.Folder());
  EXPECT_EQ(store::GetFloat("CurrentMoney"), static_cast<float>(earned));
  store::Close();
}

}  // namespace
