#pragma once

#include "liveops/activities/BaseActivity.h"
#include "tutorial/TutorialState.h"

// A series of seven gifts, one for each calendar day on which the player signs in. A sign-in falls due in a day's first
// run and waits until it is taken; days that were missed neither count nor break the series.
class SevenDayCheckIn : public BaseActivity {
 public:
  static constexpr std::string_view HAS_CHECK_IN_DAY_KEY = "ACTIVITY_SEVEN_DAY_HasCheckDay";
  static constexpr std::string_view CAN_CHECK_IN_KEY = "ACTIVITY_SEVEN_DAY_CanCheck-in";
  static constexpr E_TutorialState NEED_BEYOND_SPECIFIC_STEP = E_TutorialState::完成商品结算;
  static constexpr int daysInSeries = 7;

  bool Initialize() override;
  // While the tutorial is not far enough, this also starts to wait for it.
  bool CheckCanStartActivity() override;
  bool StartActivity() override;

  // The days signed so far.
  int HasCheckDay() const { return hasCheckDay; }
  bool CanCheckIn() const { return canCheckIn; }
  void Sign();

 private:
  void OnBackground(bool inBackground) override;
  void OnQuit() override { OnBackground(true); }

  void OnBeyondSpecificTutorialStep(E_TutorialState state);
  engine::Routine WaitEnterGame();
  void SaveData() const;

  // Each answers whether the day counts as paid.
  bool GiveReward(int day);
  static bool GetMoneyEnergyReward(int money, int energy);
  static bool UnLockPrizeWheel();
  static bool UnlockCashierAndRemover();
  bool GiveRandomGoodsBoxes(int count);

  engine::Routine GiveRandomGoodsBoxesCoroutine(int count);
  void GiveOneBox();

  int hasCheckDay = 0;
  bool canCheckIn = false;
  int boxesOwed = 0;
};
