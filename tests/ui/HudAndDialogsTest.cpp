/*
 * Plays the HUD and its dialogs in a running shop and compares what they show with the game's own
 * state. A test prepares a save, starts the shop, acts by taps, events or calls to the managers,
 * then waits for the animations before it looks. The sums build on the 30 money and 50 energy that
 * a new shop starts with. Closing time is at GameTime 520, so a save at 525 with the flags
 * "False,True" begins at night.
 */
#include "engine/motion/Animation.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/PointerHandlers.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "npc/customers/CustomerIndex.h"
#include "playtest/player/Serving.h"
#include "shopfloor/Shop.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/checkout/UI_Counter.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/racks/GoodsLabel.h"
#include "tutorial/TutorialManager.h"
#include "ui/dialogs/UI_SetValue.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace test;

// Takes the first Text in the element or below it. The element must be shown, as the result of the
// search is not checked.
std::string TextOf(std::string_view path, Handle<SceneObject> root = nullptr) {
  return FindShown(path, root)->GetComponentInChildren<Text>()->GetText();
}

// For a button that a finger could not reach in time.
void ClickAtOnce(PressHandler& button) { button.OnPointerClick({}); }

// Only steps newly entered are charged. At a cost of 10, 22.49 is still free and 22.5 costs 1, but
// going on from 22.5 to 24.4 stays within that step and costs 0. Lowering a price, as from 34.5 to
// 30, is free.
TEST(Price, EachStepAboveTheFreeRangeCostsOneEnergy) {
  const std::tuple<float, float, int> cases[] = {{12, 22.49f, 0},   {12, 22.5f, 1}, {12, 34.5f, 6},
                                                 {26.5f, 30.5f, 2}, {34.5f, 30, 0}, {22.5f, 24.4f, 0}};
  for (const auto& [from, to, cost] : cases)
    EXPECT_EQ(UI_SetValue::EnergyCost(10, from, to), cost) << from << " to " << to;
}

// The highest price needs 6 energy and the player has 5, so the screen stays up. The second try,
// 2.5 and one tap of 0.01 more, costs 2; that 3 are left shows that the refused try took nothing.
TEST(Price, IsSetFromItsTagAndPaidFor) {
  EnterShop([] {
    PrepareStartingRacks({{apples, 1}}, {});
    store::SetInt("CurrentEnergy", 5);
  });
  const auto tag = Rack(0).Layouts()[0]->Label();
  Use(tag);
  Slider& slider = *FindShown("Prices.Slider")->GetComponent<Slider>();
  EXPECT_FLOAT_EQ(slider.MinValue(), 0.4f);
  EXPECT_FLOAT_EQ(slider.MaxValue(), 3.45f);

  Slide(slider, 3.45f);
  Tap("OK.btn");
  ASSERT_TRUE(ShownScreen(E_UiId::SetValue)) << "six energy is one too many";
  Slide(slider, 2.5f);
  Tap("ADD.Btn");
  Tap("OK.btn");
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 3);
  EXPECT_EQ(TextOf("Text", tag->Object()), "2.51");
}

// The day's profit is 120 - 45.5 = 74.5, and a fifth of it is 14.9. The hiring cost lowers the
// profit but is not counted as supply.
TEST(Settlement, AddsUpTheDayAndAVideoAddsAFifth) {
  EnterShop([] {
    store::SetFloat("GameTime", 525);
    store::SetString("GameTimeState", "False,True");
  });
  DataManager::AddMoney(120, "");
  DataManager::AddMoney(-45.5f, "hire");
  Tap("下一天.btn");
  Wait(3);
  EXPECT_EQ(TextOf("SupplyCost"), "0.00");
  EXPECT_EQ(TextOf("Profit"), "74.50");
  Tap("getMoreProfit.btn");
  EXPECT_FLOAT_EQ(DataManager::GetCurrentMoney(), 30 + 74.5f + 14.9f);
  EXPECT_EQ(TextOf("日期.text"), "Day 1");

  // The reminder stays until the door sign has been used.
  ASSERT_TRUE(FindShown("DayNotStarted"));
  AnswerPopupsAsTheyCome();
  Use(SceneObject::FindByName("开关门标志")->GetComponent<BaseItem>());
  Step();
  EXPECT_FALSE(FindShown("DayNotStarted"));
}

// With two orders the panel shows one and counts the other as "+1". After about ten seconds it has
// folded by itself, and a single tap must bring the rush buttons back.
TEST(Hud, TheDeliveryPanelFoldsOpensAtOneTapAndRushes) {
  EnterShop();
  for (const int goods : {apples, bread}) GoodsDeliveryManager::Instance()->AddGoodsToQueue(goods);
  Wait(2);
  EXPECT_EQ(TextOf("更多.text"), "+1");
  Wait(10);
  EXPECT_FALSE(FindShown("SanSpeedUp.Btn"));
  Tap("更多.tog");
  Tap("SanSpeedUp.Btn");
  // 50 less 2 for the rush. The second rush is paid with a video, and both boxes must then be in
  // the shop.
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 48);
  Tap("VideoSpeedUp.Btn");
  Wait(2);
  EXPECT_EQ(BoxManager::Instance()->BoxCount(), 2);
  EXPECT_FALSE(FindShown("物流信息"));
}

TEST(Hud, TheDeliveryPanelComesBackFoldedOnlyWhenThePlayerFoldedIt) {
  EnterShop();
  AnswerPopupsAsTheyCome();
  // Ends the running delivery, gives the panel time to leave and clears what popped up, then
  // orders again. The answer tells whether the panel came back unfolded.
  const auto nextOrderShowsItsButtons = [] {
    GoodsDeliveryManager::Instance()->SubmitNewGoodsArrive();
    Wait(4);
    AnswerPopups();
    GoodsDeliveryManager::Instance()->AddGoodsToQueue(apples);
    Wait(2);
    return bool(FindShown("SanSpeedUp.Btn"));
  };
  ASSERT_TRUE(nextOrderShowsItsButtons());
  // Long enough for the panel to fold by itself, which must not be remembered as the player's
  // wish; the tap further down must be.
  Wait(10);
  EXPECT_TRUE(nextOrderShowsItsButtons());
  Tap("更多.tog");
  EXPECT_FALSE(nextOrderShowsItsButtons());
  Tap("更多.tog");
  EXPECT_TRUE(FindShown("SanSpeedUp.Btn"));
}

// Without its RackManager the shop has nobody to take a rack, so the rush must be refused: the
// energy stays at 50 and the package stays in the queue.
TEST(Hud, ARushCostsNothingWhileTheShopCannotTakeThePackage) {
  EnterShop();
  RackManager::Instance()->Destroy();
  GoodsDeliveryManager::Instance()->AddGoodsToQueue(produceStand);
  Tap("SanSpeedUp.Btn");
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 50);
  EXPECT_EQ(GoodsDeliveryManager::Instance()->Count(), 1);
}

// A customer placed in the shop at night must hold back the next day: the click brings a tip and
// the day stays 0.
TEST(Hud, TheNextDayWaitsForTheCustomersAndItsLabelFollowsWhoeverBeginsIt) {
  EnterShop([] {
    PrepareStartingRacks({{apples, 12}}, {});
    store::SetFloat("GameTime", 525);
    store::SetString("GameTimeState", "False,True");
  });
  Wait(1);
  // Watched from before the click, so that its tip is caught.
  const auto& tips = WatchTips();
  NpcManager::instance->ForceFastCreateInShopNpc(1, true);
  ClickAtOnce(*FindShown("下一天.btn")->GetComponent<Button>());
  EXPECT_THAT(tips, testing::Contains("tips.不可关店"));
  EXPECT_EQ(TimeManager::Instance()->GameDay(), 0);

  // Here the day is begun past the button and its check, and the HUD's label has to follow all the
  // same.
  TimeManager::Instance()->NextDay();  // As the tutorial does.
  Wait(2);
  Tap("Start_new_day.btn");
  EXPECT_EQ(TextOf("日期.text"), "Day 1");
}

// A moment after the scene, the customers of the save are not yet back, and the shop seems empty.
TEST(Hud, TheNextDayWaitsForTheCustomersOfTheSave) {
  // Launched with waits of its own, so that the test can act in the short time before the saved
  // customers return.
  Launch(InTempFolder(), [] {
    PrepareFreePlay();
    store::SetFloat("GameTime", 525);
    store::SetString("GameTimeState", "False,True");
    // The index names the key "Kept", and the customer is stored under that key, so both entries
    // are needed.
    store::SetString(CustomerIndex::SAVE_DATA_KEY, "1@Kept,1");
    store::SetString("Kept", "去排队;0,0,0;2,1,0;2@0,3");
  });
  WaitUntil("the game scene", [] { return scenes::ActiveName() == "Main_Game_1"; });
  const auto& tips = WatchTips();
  // The banner is still sliding in, so that no finger is heard on it yet; the button is clicked as one would be.
  WaitUntil("the next-day button", [&] { return bool(FindShown("下一天.btn")); });
  // If the people were already back, the refusal below would prove nothing about this moment.
  ASSERT_FALSE(NpcManager::instance->HasRestoredPeople());
  PressHandler& button = *FindShown("下一天.btn")->GetComponent<Button>();
  button.OnPointerClick({});
  EXPECT_THAT(tips, testing::Contains("tips.不可关店"));
  EXPECT_EQ(TimeManager::Instance()->GameDay(), 0);
  EXPECT_FALSE(ShownScreen(E_UiId::DailyCounter));

  // Once the customer has been restored, served and let go, the same button must work.
  AnswerPopupsAsTheyCome();
  WaitUntil("the customers of the save", [] { return NpcManager::instance->HasRestoredPeople(); });
  ASSERT_EQ(NpcManager::instance->Customers().size(), 1u);
  EnterCounter();
  ServeCustomer();
  LeaveCounter();
  Tap("下一天.btn");
  WaitUntil("the daily settlement", [] { return bool(ShownScreen(E_UiId::DailyCounter)); });
  EXPECT_EQ(TimeManager::Instance()->GameDay(), 1);
}

// The payment panel is opened directly, without a customer, and has to be open before night falls.
TEST(Hud, ClosingTimeInTheMiddleOfAPaymentBringsTheDayBannerOnlyAfterIt) {
  EnterShop([] {
    PrepareStartingRacks({{apples, 12}}, {});
    store::SetFloat("GameTime", 515);  // Five seconds before closing time.
    store::SetString("GameTimeState", "True,False");
  });
  AnswerPopupsAsTheyCome();
  EnterCounter();
  UI_Counter& counter = *UIManager::Instance()->TryGetUIScript<UI_Counter>(E_UiId::Counter);
  counter.SwitchPaymentPanel(E_PaymentType::Cash);
  // Confirms that closing time really comes during the payment and not before it.
  ASSERT_FALSE(TimeManager::Instance()->IsNight());
  WaitUntil("closing time", [] { return TimeManager::Instance()->IsNight(); });
  Wait(1);
  EXPECT_FALSE(FindShown("DayOver"));

  // There is no wait after this call: the banner held back must appear as soon as the payment
  // ends.
  counter.SwitchPaymentPanel(E_PaymentType::None);
  EXPECT_TRUE(FindShown("DayOver"));
}

// As the last payment of the day ends, the banner slides in over the counter, where the player taps the next goods.
// Where it is drawn, its Next day hears no tap until it has come in and been seen; then it takes the first.
TEST(Hud, TheNightBannersNextDayHearsNoTapWhileItSlidesIn) {
  // The shop starts at night, and after 2 seconds the banner is already in place.
  EnterShop([] {
    store::SetFloat("GameTime", 525);
    store::SetString("GameTimeState", "False,True");
  });
  AnswerPopupsAsTheyCome();
  Wait(2);
  // Switched off and on again to make the banner slide in anew, now under the eyes of the test.
  EventDispatcher::TriggerEvent(E_MessageType::OnSwitchUIElementEnable, E_UiId::HUD, "days_info", false);
  EventDispatcher::TriggerEvent(E_MessageType::OnSwitchUIElementEnable, E_UiId::HUD, "days_info", true);
  const Handle<SceneObject> button = FindShown("下一天.btn");
  const RectTransform& banner = *FindShown("秘书提醒Info")->GetRect();
  constexpr float atRest = -10;
  int taps = 0;
  // Taps the button wherever it is at that moment, until the banner is within 1 of its resting
  // place. The count proves that the slide lasted long enough for at least 5 taps to be ignored.
  for (; std::abs(banner.AnchoredPosition().x - atRest) > 1; ++taps) TapAt(button->GetRect()->WorldCenter());
  EXPECT_GE(taps, 5);
  EXPECT_EQ(TimeManager::Instance()->GameDay(), 0);
  EXPECT_FALSE(ShownScreen(E_UiId::DailyCounter));

  Tap(button);
  EXPECT_TRUE(ShownScreen(E_UiId::DailyCounter));
  EXPECT_EQ(TimeManager::Instance()->GameDay(), 1);
}

// The repeated "two" is shown only once: each tip has about 3 seconds, and after 6 there is none
// left.
TEST(Hud, TipsTakeTurnsAndTheBalancesEndOnTheirValues) {
  EnterShop();
  for (const char* tip : {"one", "two", "two"}) EventDispatcher::TriggerEvent(E_MessageType::ShowTipsString, tip);
  DataManager::AddMoney(-5, "");
  Wait(0.3f);
  // Comes 0.3 seconds after the first change, so the running figures must still end on the sum: 30
  // - 5 + 1209.5 = 1234.5.
  DataManager::AddMoney(1209.5f, "");
  EXPECT_EQ(TextOf("提示信息"), "one");
  Wait(3);
  EXPECT_EQ(TextOf("提示信息"), "two");
  Wait(3);
  EXPECT_FALSE(FindShown("提示信息"));

  // Energy goes from 50 to 75; the moving figure shows the new value before it disappears.
  DataManager::AddEnergy(25, "", true);
  Wait(4);
  EXPECT_EQ(TextOf("体力.AniEffect"), "75");
  Wait(2);
  EXPECT_FALSE(FindShown("体力.AniEffect") || FindShown("余额.AniEffect"));
  EXPECT_EQ(TextOf("余额.info"), "$1234.50");
}

// The saved step is too early for the activities, so the click opens nothing, though it clears the
// dot. One click after the step has moved on opens the screen.
TEST(Hud, TheActivityButtonsOpenNothingUntilTheTutorialIsPastTheGoodsPage) {
  EnterShop([] { store::SetInt("TUTORIAL_STEP", static_cast<int>(E_TutorialState::开始购买商品)); });
  Button& tasks = *FindShown("Activities/Task")->GetComponent<Button>();
  ClickAtOnce(tasks);
  EXPECT_FALSE(ShownScreen(E_UiId::AchiMission));
  EXPECT_FALSE(FindShown("Activities/Task/Dot")) << "a tap clears the dot all the same";

  TutorialManager::Instance()->SetTutorialStep(E_TutorialState::加入购物车);
  ClickAtOnce(tasks);
  EXPECT_TRUE(ShownScreen(E_UiId::AchiMission));
}

// The first run changes the settings and the second reads them back from the save. In between,
// half a second of the W key must not move the player while the dialog is up.
TEST(Settings, TheLanguageChangesAtOnceAndIsRememberedWithTheFrameRate) {
  InEarlierRun({}, [] {
    Tap("设置.btn");
    const Vec3 spot = Player().Object().Position();
    PressKey(input::Key::W, 0.5f);
    Expect(glm::distance(spot, Player().Object().Position()) < 0.2f, "the keys to be dead under a dialog");
    Tap("Right.btn");
    Expect(TextOf("Title", ShownScreen(E_UiId::Setting)) == "设置", "the open screen to change");
    Tap("60.tog");
  });
  EnterShop();
  EXPECT_EQ(TextOf("日期.text"), "第0天");
  EXPECT_EQ(platform::TargetFrameRate(), 60);
}

// One child of Content is left out of the count. Opening the screen again must give the same
// number, so the rows are not added a second time.
TEST(LevelUp, ListsWhatIsNewOnlyOnceAndLeadsToTheComputer) {
  EnterShop();
  const auto rows = [] {
    Wait(1);
    return FindShown("Content", ShownScreen(E_UiId::LevelUp))->ChildCount() - 1;
  };
  DataManager::AddLevel(1);
  const int count = rows();
  Tap("ok.btn", ShownScreen(E_UiId::LevelUp));
  UIManager::Instance()->ShowUI(E_UiId::LevelUp);
  EXPECT_EQ(rows(), count);
  EXPECT_THAT(TextOf("Tile(Clone)", ShownScreen(E_UiId::LevelUp)), testing::EndsWith(" Has UnLock"));
  Tap("Tile(Clone)", ShownScreen(E_UiId::LevelUp));
  EXPECT_TRUE(ShownScreen(E_UiId::Shop));
}

// Without the stored answer the dialog comes up by itself. Stars count from 0, so Star4 is the
// fifth; it pays 10, from 50 to 60.
TEST(Rating, FiveStarsPayAndAnswerForGood) {
  EnterShop([] { store::Delete("HAS_FINISH_FEEDBACK"); });
  Wait(1.5f);
  Tap("Star4");
  Tap("ok.btn");
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 60);
  EXPECT_EQ(store::GetString("HAS_FINISH_FEEDBACK"), "True");
}

// The screen is opened by hand and its Animation destroyed before a star is clicked, so neither
// the star nor the OK button may depend on the animation coming to its end.
TEST(Rating, StarsChosenEarlyCountAndAMissingAnimationDoesNotHoldItUp) {
  EnterShop();
  UIManager::Instance()->ShowUI(E_UiId::FeedbackUs);
  ShownScreen(E_UiId::FeedbackUs)->GetComponent<Animation>()->Destroy();
  ClickAtOnce(*FindShown("Star2")->GetComponent<Button>());
  Wait(1);
  Tap("ok.btn");
  EXPECT_FALSE(ShownScreen(E_UiId::FeedbackUs));
  EXPECT_EQ(DataManager::GetCurrentEnergy(), 50) << "three stars pay nothing";
}

// Of 300 gifts about 90 should be energy; 25 either way is a little over three standard
// deviations, so chance rarely breaks it. The money is exact: with 90 energy it would be 30 + 5 x
// 210 = 1080.
TEST(SurpriseReward, IsFiveMoneySevenTimesInTenAndOtherwiseOneEnergy) {
  constexpr int gifts = 300;
  EnterShop();
  for (int gift = 0; gift < gifts; ++gift) {
    UIManager::Instance()->ShowUI(E_UiId::SurpriseReward);
    ClickAtOnce(*ShownScreen(E_UiId::SurpriseReward)->GetComponentInChildren<Button>());
  }
  const int energy = DataManager::GetCurrentEnergy() - 50;
  EXPECT_NEAR(energy, gifts * 0.3, 25);
  EXPECT_EQ(DataManager::GetCurrentMoney(), 30 + 5 * (gifts - energy));
}

// Each question adds its own number when answered, so 2 means that only the second was heard; 1
// would be the first and 3 both.
TEST(Notice, TheLatestQuestionHoldsEvenWhenItWasHidden) {
  EnterShop();
  UIManager::Instance()->TryGetUIScript(E_UiId::Notice);
  int answered = 0;
  for (const int id : {1, 2})
    EventDispatcher::TriggerEvent(E_MessageType::SetNoticeInfo, "ui.push.question", [&, id] { answered += id; });
  Tap("yes_btn");
  EXPECT_EQ(answered, 2);
  EXPECT_FALSE(ShownScreen(E_UiId::Notice));
}

}  // namespace
