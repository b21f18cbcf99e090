/*
 * Runs a series of daily check-ins, each with its own reward. Initialize loads the count of signed
 * days and whether a signing is due, and starts the activity if the tutorial is far enough along;
 * otherwise a listener starts it later. When a signing is due, WaitEnterGame opens the screen as
 * soon as the player is in the game. Sign then uses up the permission, raises the count and gives
 * the reward. The goods boxes of the last reward are handed out over time, with boxesOwed shared
 * between the routine and OnBackground.
 */
#include "liveops/checkin/SevenDayCheckIn.h"

#include "engine/core/Random.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/wheel/PrizeWheelActivityController.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(SevenDayCheckIn);

namespace {

constexpr char rewardScene[] = "seven_day_check_in";
constexpr int servicesPage = 2;

void Log(std::string_view message, LogLevel level = LogLevel::Info) { GameTool::LogAt(level, "七日签到", message); }

}  // namespace

bool SevenDayCheckIn::Initialize() {
  ID = E_ActivityId::SevenDayCheckIn;
  hasCheckDay = GameTool::GetIntWithin(HAS_CHECK_IN_DAY_KEY, 0, {0, daysInSeries});
  Log(fmt::format("初始化，已经签到的天数: {}", hasCheckDay));
  if (CheckCanStartActivity()) {
    // A permission that was saved but not used stays valid, so a player who left without signing
    // can still do so.
    canCheckIn = GameTool::GetBool(CAN_CHECK_IN_KEY);
    if (!canCheckIn) {
      // With none saved, the very first signing is open at once, and later ones open with the
      // first entry of a day.
      canCheckIn = hasCheckDay == 0 || TimeManager::Instance()->FirstTimeEnterGameToday();
      SaveData();
    }
    StartActivity();
    Log("活动成功启动");
  } else {
    Log("活动无法启动，条件未满足");
  }
  // Set even when the activity could not start, since the tutorial listener may still start it.
  hasInit = true;
  return true;
}

// More than a question: when the tutorial step is still ahead, it also registers the listener that
// starts the activity later.
bool SevenDayCheckIn::CheckCanStartActivity() {
  const bool beyond = TutorialManager::Instance()->IsBeyondSomeState(NEED_BEYOND_SPECIFIC_STEP);
  if (!beyond) {
    EventDispatcher::AddListener(E_MessageType::OnTutorialStepCompleted, this,
                                 &SevenDayCheckIn::OnBeyondSpecificTutorialStep);
    Log(fmt::format("未完成教程步骤【{}】，开始监听教程状态", EnumName(NEED_BEYOND_SPECIFIC_STEP)));
  }
  const bool canStart = beyond && hasCheckDay < daysInSeries;
  Log(fmt::format("检查活动启动条件: 教程状态 {}, 首次进入游戏 {}, 结果: {}", GameTool::BoolText(beyond),
                  GameTool::BoolText(TimeManager::Instance()->FirstTimeEnterGameToday()),
                  GameTool::BoolText(canStart)));
  return canStart;
}

void SevenDayCheckIn::OnBeyondSpecificTutorialStep(E_TutorialState state) {
  if (state != NEED_BEYOND_SPECIFIC_STEP) return;
  // Completing the step grants the first signing directly, without asking whether this is the
  // day's first entry.
  canCheckIn = true;
  SaveData();
  StartActivity();
  // The step matters once, so the listener goes after it; other steps return above and keep it.
  EventDispatcher::RemoveListener(E_MessageType::OnTutorialStepCompleted, this,
                                  &SevenDayCheckIn::OnBeyondSpecificTutorialStep);
}

bool SevenDayCheckIn::StartActivity() {
  Log("开始活动，等待进入游戏");
  // Without a signing due, the activity still starts but its screen does not open by itself.
  if (canCheckIn) StartRoutine(WaitEnterGame());
  return BaseActivity::StartActivity();
}

Routine SevenDayCheckIn::WaitEnterGame() {
  Log("等待游戏控制对象初始化");
  // Also waits while the shop is open, so that the screen does not come up over it.
  co_await Until([] { return GameDefine::p_Control && !UIManager::Instance()->SomeUIOnShow(E_UiId::Shop); });
  UIManager::Instance()->ShowUI(E_UiId::SevenDayCheckIn);
  Log("显示签到UI");
}

void SevenDayCheckIn::Sign() {
  if (!canCheckIn) return Log("今日已签到，无需重复签到");
  // Cleared before the reward is given, so a second call finds nothing left to sign.
  canCheckIn = false;
  ++hasCheckDay;
  Log(fmt::format("签到成功，当前签到天数: {}", hasCheckDay));
  if (GiveReward(hasCheckDay)) SaveData();
}

void SevenDayCheckIn::SaveData() const {
  GameTool::SetInt(HAS_CHECK_IN_DAY_KEY, hasCheckDay);
  GameTool::SetBool(CAN_CHECK_IN_KEY, canCheckIn);
  Log(fmt::format("保存签到数据: {}", hasCheckDay));
}

// The screen's template pictures the same series.
bool SevenDayCheckIn::GiveReward(int day) {
  Log(fmt::format("发放第 {} 天奖励", day));
  // Sign raises the count first, so days run from 1. A day outside 1 to 7 gives nothing and
  // returns false.
  switch (day) {
    case 1: return GetMoneyEnergyReward(20, 20) && UnLockPrizeWheel();
    case 2: return UnlockCashierAndRemover();
    case 3: return GetMoneyEnergyReward(200, 0);
    case 4: return GetMoneyEnergyReward(900, 0);
    case 5: return GetMoneyEnergyReward(0, 50);
    case 6: return GetMoneyEnergyReward(1500, 100);
    case 7: return GiveRandomGoodsBoxes(10);
    default: return false;
  }
}

bool SevenDayCheckIn::GetMoneyEnergyReward(int money, int energy) {
  // A zero means that this kind is not part of the day's reward, so no empty payment is made.
  if (money > 0) DataManager::AddMoney(static_cast<float>(money), rewardScene);
  if (energy > 0) DataManager::AddEnergy(energy, rewardScene, true);
  Log(fmt::format("发放货币和能量奖励: 货币 {}, 能量 {}", money, energy));
  return money > 0 || energy > 0;
}

bool SevenDayCheckIn::UnLockPrizeWheel() {
  Handle<PrizeWheelActivityController> wheel;
  if (!ActivityMgr::Instance()->TryGetActivity(E_ActivityId::PrizeWheel, wheel)) {
    Log("转盘活动获取失败", LogLevel::Error);
    return false;
  }
  wheel->WheelUpGrade();
  Log("解锁转盘活动");
  return true;
}

// It only shows the player where the staff are to be had.
bool SevenDayCheckIn::UnlockCashierAndRemover() {
  UIManager::Instance()->ShowUI(E_UiId::Shop);
  UIManager::Instance()->HideSingleUI(E_UiId::SevenDayCheckIn);
  EventDispatcher::TriggerEvent(E_MessageType::SwitchShopPage, servicesPage);
  return true;
}

bool SevenDayCheckIn::GiveRandomGoodsBoxes(int count) {
  StartRoutine(GiveRandomGoodsBoxesCoroutine(count));
  // Returns before the boxes are out, so Sign saves the day while they are still being given.
  return true;
}

Routine SevenDayCheckIn::GiveRandomGoodsBoxesCoroutine(int count) {
  // Without valid goods there is nothing to pick from, so no debt of boxes is taken on.
  if (ItemData::GetValidGoodsIDs().empty()) {
    Log("没有配置有效商品", LogLevel::Error);
    co_return;
  }
  boxesOwed = count;
  // The debt is read anew after each wait. If the game goes to the background after 4 of 10 boxes,
  // OnBackground queues the other 6 at once, and this loop finds 0 and ends.
  while (boxesOwed > 0) {
    GiveOneBox();
    Log(fmt::format("发放第 {} 个随机商品盒子", count - boxesOwed));
    co_await Seconds(1);
  }
  Log(fmt::format("发放随机商品盒子完成: {} 个", count));
}

void SevenDayCheckIn::GiveOneBox() {
  // Lowered first, so that the routine's log line counts the box just given: 10 less 9 owed is
  // number 1.
  --boxesOwed;
  GoodsDeliveryManager::Instance()->AddGoodsToQueue(random::Pick(ItemData::GetValidGoodsIDs()));
}

// The day is already saved as signed, so a player who leaves now must not lose the rest.
void SevenDayCheckIn::OnBackground(bool inBackground) {
  while (inBackground && boxesOwed > 0) GiveOneBox();
}
