/*
 * Checks the prize wheel in a running game: what its pools pay, what spins and upgrades cost, when
 * the free spin returns, and what an absence earns. Most tests put a record into the save, start
 * the game, and read the outcome from the screen and from the player's money and energy. Level and
 * spins belong together in that record: each level has its own pool and 10 spins more than the one
 * before, and has_spin_count is the number of spins still left.
 */
#include "engine/core/WallClock.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/wheel/PrizeWheelActivityController.h"
#include "playtest/player/Gifts.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Tasks.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "shopfloor/boxes/PrizeWheelItem.h"
#include "shopfloor/building/CityManager.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"

namespace {

using namespace engine;
using namespace playtest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const int64_t tenInTheMorning = RunSettings().now;
constexpr auto saveKey = PrizeWheelActivityController::SAVE_PRIZE_WHEEL_DATA_KEY_NAME;

// A last_quit_time of 0 stands for a test that is not about absences. It becomes the start time,
// so that hardly any offline income builds up.
void StartWith(PrizeWheelActivityData record) {
  if (record.last_quit_time == 0) record.last_quit_time = tenInTheMorning;
  StartGame({.dataFolder = test::TempFolder()}, [&] {
    PrepareFreePlay();
    PrepareWheel(record);
  });
}

void OpenWith(const PrizeWheelActivityData& record) {
  StartWith(record);
  OpenActivity(E_ActivityId::PrizeWheel);
}

PrizeWheelActivityController& Wheel() {
  Handle<PrizeWheelActivityController> wheel;
  ActivityMgr::Instance()->TryGetActivity(E_ActivityId::PrizeWheel, wheel);
  return *wheel;
}

// Part searches the wheel's screen alone and gives an empty handle for what is not shown, which is
// how tests see that a button is gone. Words searches without a root, so it can read the offline
// offer too, but the text it names must be shown.
Handle<SceneObject> Part(std::string_view name) { return FindShown(name, ShownScreen(E_UiId::PrizeWheel)); }
std::string Words(std::string_view name) { return FindShown(name)->GetComponent<Text>()->GetText(); }
bool IsUsable(std::string_view name) { return Part(name)->GetComponent<Button>()->IsInteractable(); }

// The hub, the frame, the top pointer and the crown: what each level from the second adds to the wheel.
std::vector<bool> LevelLooks() {
  const auto isGold = [](std::string_view image, std::string_view sprite) {
    return Part(image)->GetComponent<Image>()->GetSprite() == assets::Load<Sprite>(sprite);
  };
  return {isGold("Hub", "Image/Wheel/GoldHub"), bool(Part("Frame")), isGold("Pointer", "Image/Wheel/GoldPointer"),
          bool(Part("CrownAndBase"))};
}

std::vector<std::string> TextsIn(std::string_view name) {
  std::vector<std::string> words;
  for (const auto text : Part(name)->GetComponentsInChildren<Text>()) words.push_back(text->GetText());
  return words;
}

// Among all sectors, shown or not. The template comes before them.
int SectorUnderPointer() {
  const Vec3 toPointer = glm::normalize(Part("Pointer")->Position() - Part("Sectors")->Position());
  // A dot product above 0.999 is an angle below 2.6 degrees, while eight sectors lie 45 degrees
  // apart, so no more than one can match. A pointer between two sectors gives -1.
  for (int i = 0; i < 8; ++i) {
    if (glm::dot(Part("Sectors")->Child(i + 1).Up(), toPointer) > 0.999f) return i;
  }
  return -1;
}

TEST(PrizeWheel, TheFirstLevelPaysItsWholePoolWithThePointerOnEachPrize) {
  StartGame({.dataFolder = test::TempFolder()}, [] {
    PrepareFreePlay();
    store::Delete(saveKey);
  });
  EXPECT_THAT(
      store::GetString(saveKey),
      testing::StartsWith(R"({"wheel_level":0,"has_spin_count":10,"last_free_spin_time":0,"first_start_time")"));
  EXPECT_THAT(store::GetString(saveKey),
              HasSubstr(R"("rewardDatas":[[{"reward_type":1,"reward_count":5,"reward_times":2},)"));
  std::vector<int> delivered;
  EventDispatcher::AddListener(E_MessageType::OnGoodsOnTheWay, [&](int id) { delivered.push_back(id); });
  OpenActivity(E_ActivityId::PrizeWheel);
  EXPECT_EQ(Words("level.txt"), "Lv1");

  const auto pool = PrizeWheelActivityController::DefaultRewardPool()[0];
  for (int spin = 0; spin < 10; ++spin) {
    EXPECT_EQ(Words("used.txt"), fmt::format("{}/10", spin));
    const float money = DataManager::GetCurrentMoney();
    // The first spin is free and each later one costs 2. The cost is taken off here, so that the
    // difference below is the prize alone.
    const int energy = DataManager::GetCurrentEnergy() - (spin == 0 ? 0 : 2);
    const size_t racks = delivered.size();
    ASSERT_TRUE(SpinWheel(spin == 0));

    // With no sector under the pointer, at(-1) throws instead of reading a wrong prize. The kinds
    // that are not shown are compared with 0, so a spin that pays something else as well fails
    // too.
    const PrizeWheelRewardData& shown = pool.at(SectorUnderPointer());
    const auto expected = [&](WheelPrize kind) { return shown.reward_type == kind ? shown.reward_count : 0; };
    EXPECT_EQ(DataManager::GetCurrentMoney() - money, expected(WheelPrize::Cash));
    EXPECT_EQ(DataManager::GetCurrentEnergy() - energy, expected(WheelPrize::Energy));
    EXPECT_EQ(delivered.size() - racks, expected(WheelPrize::SingleRack));
    AnswerPopups();
  }
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30 + 48);
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 50 + 10 - 18);
  EXPECT_THAT(delivered, ElementsAre(testing::AnyOfArray(ItemData::FindAllRacks(1))));
  EXPECT_FALSE(Part("spin.btn"));
  EXPECT_THAT(TextsIn("Sectors"), ElementsAre("x15", "x10", "x8", "x8", "x6", "x4", "x30", "x1")) << "the next pool";
}

TEST(PrizeWheel, EveryPoolHasAsManyDrawsAsItsLevelHasSpins) {
  int level = 0;
  for (const auto& pool : PrizeWheelActivityController::DefaultRewardPool()) {
    int draws = 0;
    // reward_times is how often a prize can be drawn. A sum below the level's spins would leave
    // the last of them without a prize.
    for (const PrizeWheelRewardData& reward : pool) draws += reward.reward_times;
    EXPECT_EQ(draws, 10 * ++level);
  }
  EXPECT_EQ(level, 5);
}

TEST(PrizeWheel, AnUpgradeNeedsItsConditionsAndTenEnergy) {
  OpenWith({.wheel_level = 1});
  EXPECT_THAT(LevelLooks(), ElementsAre(false, false, false, false));
  EXPECT_THAT(TextsIn("Conditions"), ElementsAre("1. Shop extensions (0/1)", "2. Unlock the cashier",
                                                 "3. Goods permits (1/2)", "Upgrade", "10"));
  EXPECT_FALSE(IsUsable("upgrade.btn"));
  EXPECT_FALSE(Wheel().WheelUpGrade());
  Tap(Part("back.btn"));

  // The three licences meet the three conditions. The energy is then set to 9, one below the
  // price, so the first tap changes nothing. With 10 the upgrade goes through and leaves 0, too
  // little for a level 2 spin at 4.
  UnlockData::UnlockLicense(1, LicenseKind::goods);
  UnlockData::UnlockLicense(8, LicenseKind::space);
  UnlockData::UnlockLicense(22, LicenseKind::server);
  DataManager::AddEnergy(9 - DataManager::GetCurrentEnergy(), "");
  OpenActivity(E_ActivityId::PrizeWheel);
  Tap(Part("upgrade.btn"));
  EXPECT_EQ(Words("level.txt"), "Lv1");

  DataManager::AddEnergy(1, "");
  Tap(Part("upgrade.btn"));
  EXPECT_EQ(Words("level.txt"), "Lv2");
  EXPECT_THAT(LevelLooks(), ElementsAre(true, false, false, false));
  EXPECT_EQ(Words("used.txt"), "0/20");
  EXPECT_EQ(Words("cost.txt"), "4");
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 0);
  EXPECT_FALSE(SpinWheel(false));
  EXPECT_EQ(Wheel().RestCount(), 20);
}

TEST(PrizeWheel, AUsedUpThirdLevelShowsTheFourthPoolBehindItsConditions) {
  OpenWith({.wheel_level = 3, .has_spin_count = 0});
  // The looks belong to level 3, which is reached, while the sectors below already hold the pool
  // of level 4.
  EXPECT_THAT(LevelLooks(), ElementsAre(true, true, false, false));
  EXPECT_FALSE(Part("spin.btn"));
  EXPECT_THAT(TextsIn("Conditions"), ElementsAre("1. Shop extensions (0/3)", "2. Counter level (1/3)",
                                                 "3. Goods permits (1/4)", "Upgrade", "10"));
  EXPECT_THAT(TextsIn("Sectors"), ElementsAre("x20", "x30", "x40", "x8", "x10", "x12", "x1", "x1"));
}

TEST(PrizeWheel, TheLastLevelEndsWithAnEmptyWheel) {
  // The cash has no draws left, so the one spin must land on index 1, the rack. Four empty pools
  // before it put this one in the place of level 5.
  const PrizeWheelActivityData::Pool lastDraw = {{WheelPrize::Cash, 30, 0}, {WheelPrize::DoubleRack, 1, 1}};
  OpenWith({.wheel_level = 5, .has_spin_count = 1, .rewardDatas = {{}, {}, {}, {}, lastDraw}});
  EXPECT_THAT(LevelLooks(), ElementsAre(true, true, true, true));
  EXPECT_TRUE(SpinWheel(false));
  EXPECT_EQ(SectorUnderPointer(), 1);
  EXPECT_THAT(TextsIn("Sectors"), IsEmpty());
  Tap(Part("upgrade.btn"));
  EXPECT_THAT(TextsIn("Conditions"), ElementsAre("1. Every prize is won!", "Upgrade", "10"));
  // The spin at level 5 cost 10 of the 50; the tap on the upgrade button took nothing.
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 40);
}

TEST(PrizeWheel, APoolThatCannotPayChargesNothing) {
  // The list has a pool for level 1 only, so level 2 finds none. Both kinds of spin have to fail
  // before they charge: the energy stays at 50 and the free spin can still be taken.
  OpenWith({.wheel_level = 2, .has_spin_count = 5, .rewardDatas = {{{WheelPrize::Cash, 5, 1}}}});
  EXPECT_FALSE(SpinWheel(false));
  EXPECT_FALSE(SpinWheel(true));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("奖池未初始化"), HasSubstr("奖池未初始化")));
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 50);
  EXPECT_TRUE(IsUsable("free.btn"));
}

TEST(PrizeWheel, TheFreeSpinCountsDownToUtcMidnightInAnyTimeZone) {
  StartWith({.wheel_level = 1, .has_spin_count = 10});
  AnswerPopupsAsTheyCome();  // The income of the seconds since the last quit may come to a coin, and its screen opens.
  // Ten o'clock is UTC, so midnight is 14 hours off, and some seconds later the text begins with
  // 13:59. The zone is eight hours ahead, where it is 18:00; a count to local midnight would be
  // under 6 hours.
  wallclock::Simulate(tenInTheMorning, 8 * secondsPerHour);
  TakeFreeSpin();
  OpenActivity(E_ActivityId::PrizeWheel);
  EXPECT_THAT(Words("free.txt"), testing::StartsWith("13:59:"));

  wallclock::Simulate(tenInTheMorning + 14 * secondsPerHour - 3, 8 * secondsPerHour);
  Wait(1.1f);
  EXPECT_FALSE(IsUsable("free.btn"));
  Wait(3);
  EXPECT_EQ(Words("free.txt"), "Free spin");
  EXPECT_TRUE(SpinWheel(true));
}

TEST(PrizeWheel, ClosingInMidSpinKeepsThePrizeAndTheStandOpensItAgain) {
  OpenWith({.wheel_level = 1, .has_spin_count = 10});
  // Each closing comes at another moment of the spin and must still leave that spin counted. The
  // full spin at the end shows that the wheel again stops with a sector under the pointer.
  for (const float seconds : {1.0f, 3.0f, 4.6f}) {
    Tap(Part("spin.btn"));
    Wait(seconds);
    Tap(Part("back.btn"));
    WaitUntil("the stand", [] { return CityManager::instance->PrizeWheelEnable(); });
    Use(SceneObject::FindByName("转盘")->GetComponent<PrizeWheelItem>());
  }
  EXPECT_EQ(Words("used.txt"), "3/10");
  EXPECT_TRUE(SpinWheel(false));
  EXPECT_NE(SectorUnderPointer(), -1);
}

// Offline income

Handle<SceneObject> OfferAfter(int secondsAway, int level) {
  StartWith({.wheel_level = level, .has_spin_count = 1, .last_quit_time = tenInTheMorning - secondsAway});
  Wait(10.5f);
  return ShownScreen(E_UiId::OfflineReward);
}

TEST(OfflineIncome, HalfAnHourAtLevelTwoIsThirty) {
  // Level 2 earns a dollar a minute. The time may read some seconds over 30 minutes, as the game
  // is already running when the offer opens.
  const auto offer = OfferAfter(30 * secondsPerMinute, 2);
  EXPECT_EQ(Words("level.txt"), "Lv2");
  EXPECT_THAT(Words("time.txt"), testing::StartsWith("30:"));
  EXPECT_EQ(Words("money.txt"), "$30");
  Tap("get.btn", offer);
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30 + 30);
  EXPECT_FALSE(ShownScreen(E_UiId::OfflineReward));
}

TEST(OfflineIncome, FiveHoursAreCappedAndDoubledOnceWhenTheVideoEnds) {
  auto& channel = test::RecordingChannel::Install();
  channel.video = test::RecordingChannel::Video::Held;
  // Only three of the five hours count, 180 minutes for $180. The tap pays nothing while the video
  // runs, its end pays 360, and an hour later there is nothing left to claim.
  const auto offer = OfferAfter(5 * secondsPerHour, 2);
  EXPECT_EQ(Words("time.txt"), "03:00:00");
  EXPECT_EQ(Words("money.txt"), "$180");
  Tap("double.btn", offer);
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30);
  channel.EndVideo(true);
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30 + 360);

  wallclock::Jump(secondsPerHour);
  EXPECT_FALSE(Wheel().ClaimOfflineReward(false));
}

TEST(OfflineIncome, PartsOfAMinuteCount) {
  OfferAfter(90, 5);
  EXPECT_EQ(Words("money.txt"), "$5");
}

TEST(OfflineIncome, AnAbsenceCountsFromQuittingOnlyAfterAClaim) {
  test::TempFolder();  // Made here, so that every run shares it.
  InOwnProcess([] {
    Expect(!OfferAfter(60, 1), "no offer of less than a dollar");
    QuitGame();
    return nullptr;
  });
  // Level 1 earns half a dollar a minute. The run before quit without a claim, so at minute 19 the
  // absence still counts from a minute before ten: 20 minutes, $10. That run claims, plays an hour
  // and quits, and the next counts from there: a little under 9 minutes, $4. Counted from the
  // claim it would be over an hour and more than $30.
  const auto claimAndPlayAnHour = [](int minute) {
    return InOwnProcess([=] {
      StartGame({.dataFolder = test::TempFolder(), .now = tenInTheMorning + minute * secondsPerMinute});
      Wait(10.5f);
      const std::string offer = Words("money.txt");
      AnswerPopups();
      wallclock::Jump(secondsPerHour);
      QuitGame();
      return offer;
    });
  };
  EXPECT_EQ(claimAndPlayAnHour(19).AsText(), "$10");
  EXPECT_EQ(claimAndPlayAnHour(19 + 60 + 9).AsText(), "$4");
}

}  // namespace
