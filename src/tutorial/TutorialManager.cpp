/*
 * Leads the player through the tutorial one step at a time. LoadData restores currentStep, then
 * TutorialProcess polls and starts the handler of that step whenever the previous handler has
 * ended. SetTutorialStep rewards and reports the step being left and switches currentStep in
 * memory. When a handler ends, MoveNextTutorial clears the screen and saves whatever step is then
 * current. Reaching 引导完成, or an exception in a handler, stops the loop.
 */
#include "tutorial/TutorialManager.h"

#include "engine/text/Parse.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ResPath.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/managers/GameManager.h"
#include "foundation/managers/ResourcesManager.h"
#include "foundation/player/DataManager.h"
#include "foundation/saves/SavedRecords.h"
#include "liveops/ads/RemoteController.h"
#include "shopfloor/clock/TimeManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using enum E_TutorialState;

ENGINE_COMPONENT(TutorialManager);

namespace {

constexpr std::string_view SAVE_DATA_KEYWORD = "TUTORIAL_STEP";
constexpr std::string_view SAVE_HAS_GET_REWARD_DATA_KEYWORD = "GET_REWARD_TUTORIAL_STEP";
constexpr std::string_view logTitle = "Tutorial Manager";
constexpr int firstGame = -1;
constexpr float pollSeconds = 0.5f;

// Older saves hold the step as text: its number or its name. The number is read in all its width, so that a step
// beyond every int is told as damage rather than cut down to one that looks right.
int64_t ReadSavedStep() {
  const store::Value* saved = store::Find(SAVE_DATA_KEYWORD);
  if (!saved) return firstGame;
  if (const auto* number = std::get_if<int64_t>(saved)) return *number;
  const auto* text = std::get_if<std::string>(saved);
  // Text is tried as a number first and then as a step name, ignoring case. A value of some other
  // kind matches neither and falls through to the damage report.
  if (const auto number = text ? ParseInt64(*text) : std::nullopt) {
    GameTool::Log(logTitle, fmt::format("检测到旧版字符串存档，已转换为整数值：{}", *number));
    return *number;
  }
  for (const EnumMember& member : EnumMembers<E_TutorialState>()) {
    if (!text || !EqualsIgnoringCase(member.name, *text)) continue;
    GameTool::Log(logTitle, fmt::format("检测到枚举名称存档，已转换为整数值：{}", member.value));
    return member.value;
  }
  GameTool::LogDamage(SAVE_DATA_KEYWORD, GameTool::Describe(*saved, store::Kind::Int) + ", which is no step",
                      "a first game");
  return firstGame;
}

// A step that cannot be taken up in the middle goes back to the one that leads into it.
E_TutorialState ResumePoint(E_TutorialState saved) {
  switch (saved) {
    // HandlerOf has no case for Null, 加入购物车 or 完成商品结算, so resuming at one of them would throw and
    // end the tutorial for this run.
    case Null: return 介绍游戏;
    case 摆放货物到货架:
    case 丢弃盒子: return 拿取盒子;
    case 结账两次: return 引导使用收银台;
    case 加入购物车:
    case 完成商品结算: return 开始购买商品;
    default: return saved;
  }
}

// A quit right after the payment must not ask for the purchase again.
bool IsReachedByPaying(E_TutorialState step) {
  return step == 商品派送 || step == 进入货架购买页 || step == 进入商店拓展购买页 || step == 引导完成;
}

// The steps as the game writes them: none, or steps joined by ",".
std::vector<int> LoadSaveHasGetRewardData() {
  return GameTool::ReadSaved<std::vector<int>>(
             SAVE_HAS_GET_REWARD_DATA_KEYWORD,
             [](std::string_view text) {
               std::vector<int> steps;
               for (const std::string& part : text.empty() ? std::vector<std::string>() : Split(text, ',')) {
                 const auto step = ParseInt(part);
                 // One bad part rejects the whole text: "3,8" gives steps 3 and 8, but "3,x" gives
                 // none, and no step then counts as rewarded.
                 if (!step || *step < 0 || *step > static_cast<int>(E_TutorialState::引导完成))
                   return std::optional<std::vector<int>>();
                 steps.push_back(*step);
               }
               return std::optional(steps);
             })
      .value_or(std::vector<int>());
}

void SaveHasGetRewardData(const std::vector<int>& steps) {
  GameTool::SetString(SAVE_HAS_GET_REWARD_DATA_KEYWORD, fmt::format("{}", fmt::join(steps, ",")));
}

}  // namespace

Routine TutorialManager::LoadDataAsync() {
  GameTool::Log(logTitle, "读取存档教程数据");
  // Must finish before the process starts, because the process picks its first handler by
  // currentStep. The process is not awaited here, so loading goes on while the tutorial runs.
  LoadData();
  CoroutineController::Instance()->StartRoutine(TutorialProcess());
  GameTool::LogDivider();
  co_await NextFrame();
}

void TutorialManager::LoadData() {
  if (const int64_t number = ReadSavedStep(); number == firstGame) {
    currentStep = 介绍游戏;
    GameDefine::isFirstTimeGame = true;
    // The range is checked on the 64-bit number, before the cast to the enum.
    GameTool::Log(logTitle, "第一次进入游戏, 开始教程");
  } else if (number < static_cast<int>(Null) || number > static_cast<int>(引导完成)) {
    // A shop that has been played need not fit the tutorial's first steps, so it is not begun again.
    GameTool::LogError(logTitle, fmt::format("{} holds {}, which is no step; the tutorial is taken as done",
                                             SAVE_DATA_KEYWORD, number));
    currentStep = 引导完成;
  } else {
    const auto saved = static_cast<E_TutorialState>(number);
    GameTool::Log(logTitle, fmt::format("成功加载教程步骤：{}({})", EnumName(saved), static_cast<int>(saved)));
    currentStep = ResumePoint(saved);
    if (currentStep != saved) GameTool::LogWarning(logTitle, "检测到旧步骤，已修正为：" + EnumName(currentStep));
  }
  // Writes the step back as an integer, so text saves and corrected steps are converted on the
  // first load.
  SaveData();
  arrowObj = ResourcesManager::Instance()->LoadAsset(ResPath::OtherPrefabs + "引导箭头", Object());
  // Kept hidden until a step needs it. MoveNextTutorial hides it again after every handler.
  arrowObj->SetActive(false);
}

void TutorialManager::SaveData() const { GameTool::SetInt(SAVE_DATA_KEYWORD, static_cast<int>(currentStep)); }

void TutorialManager::SetTutorialStep(E_TutorialState step) {
  // The report, reward, event and advertisement all concern the step being left, and run before
  // currentStep changes. Listeners to the event therefore still find the old step in place.
  const E_TutorialState left = currentStep;
  TimeManager::Instance()->ReportWithDays("Guide", {{"step", static_cast<int>(left)}});
  AddEnergyByTutorialState(left);
  EventDispatcher::TriggerEvent(E_MessageType::OnTutorialStepCompleted, left);
  if (RemoteController::Instance()->CheckInterPosEnable(static_cast<int>(left))) {
    GameTool::SdkInter("tutorial_complete", E_ADPos::教程步骤);
  }
  currentStep = step;
  // Other steps are saved when their handler ends. These are saved at once, because a quit before
  // that point would bring back the step already paid for.
  if (IsReachedByPaying(step)) SaveData();
  GameTool::Log("教程控制：Next步骤->" + EnumName(step));
}

void TutorialManager::Advance(E_TutorialState from, E_TutorialState to) {
  // Moves on only from the expected step, so a trigger that comes late or twice can't throw the
  // tutorial back or skip a step.
  if (CheckInWhatState(from)) SetTutorialStep(to);
}

// Energy granted for leaving a step. 0 means no reward, and such steps don't enter the rewarded
// list.
int TutorialManager::CheckCanGetSanByState(E_TutorialState state) {
  switch (state) {
    case 摆放货物到货架:
    case 丢弃盒子: return 3;
    case 设置价格标签: return 4;
    case 引导开店:
    case 结账两次:
    case 开始购买商品:
    case 结账五次:
    case 许可证: return 5;
    case 购买新货架:
    case 商店拓展: return 10;
    default: return 0;
  }
}

// Returns false only when the step was rewarded before; a step without a reward gives true. The
// list matters because ResumePoint replays steps: a save at 丢弃盒子 resumes at 拿取盒子, and the player
// passes 摆放货物到货架 again without getting its 3 energy twice.
bool TutorialManager::AddEnergyByTutorialState(E_TutorialState state) {
  std::vector<int> rewarded = LoadSaveHasGetRewardData();
  if (std::ranges::count(rewarded, static_cast<int>(state)) > 0) return false;
  const int energy = CheckCanGetSanByState(state);
  if (energy < 1) return true;

  rewarded.push_back(static_cast<int>(state));
  // Recorded before the energy is added, so an interruption between the two can't lead to a second
  // payment.
  SaveHasGetRewardData(rewarded);
  DataManager::AddEnergy(energy, "tutorial_reward", false, "Tutorial state: " + EnumName(state));
  return true;
}

Routine TutorialManager::TutorialProcess() {
  onTutorialState = true;
  co_await WaitForInitialization();
  while (onTutorialState) {
    // Only one handler runs at a time: a step changed by SetTutorialStep gets its own handler once
    // the running one has ended, at the next poll.
    if (currentStepHandler.IsDone()) StartStepHandler();
    // Asked again because StartStepHandler may just have finished the tutorial, and then there is
    // nothing to wait for.
    if (onTutorialState) co_await Seconds(pollSeconds);
  }
  GameTool::LogWarning("教程控制：自此，引导已经全部完成");
}

Routine TutorialManager::WaitForInitialization() {
  co_await Until([] { return GameManager::Instance()->OnTheGame(); });
  co_await WaitForFindRoot();
  co_await Seconds(1);
}

Routine TutorialManager::WaitForFindRoot() {
  while (!(superMarketRoot = SceneObject::FindByName("Supermarket.Position"))) co_await Seconds(pollSeconds);
}

void TutorialManager::StartStepHandler() {
  ScriptLog("进入教程步骤：" + EnumName(currentStep));
  // The final step has no handler, so it has to be caught before HandlerOf is asked for one.
  if (currentStep == 引导完成) return FinishTutorial();
  // Shown again for each step, since MoveNextTutorial hides it after the one before.
  UIManager::Instance()->ShowUI(E_UiId::Tutorial);
  currentStepHandler = StartRoutine(RunHandler(currentStep));
}

Routine TutorialManager::HandlerOf(E_TutorialState step) {
  switch (step) {
    case 介绍游戏: return HandleIntroduction();
    case 弹窗引导: return HandlePopupGuide();
    case 视角控制: return HandleCameraControl();
    case 移动控制: return HandleMovementControl();
    case 拿取盒子: return HandleBoxPickup();
    case 摆放货物到货架: return HandlePutItem2Rack();
    case 丢弃盒子: return HandleBoxDisposal();
    case 设置价格标签: return HandlePriceTagSetup();
    case 引导开店: return HandleStoreOpeningGuide();
    case 引导使用收银台: return HandleHowToUseCashTable();
    case 结账两次: return HandleCashTowTimes();
    case 开始购买商品: return HandlePurchaseItems();
    case 商品派送: return HandleItemDelivery();
    case 结束一天: return HandleEndOfDay();
    case 结账五次: return HandleFiveCheckouts();
    case 许可证: return HandleBuyLicense();
    case 进入货架购买页: return HandleEnterRackPage();
    case 购买新货架: return HandleBuyNewRack();
    case 进入商店拓展购买页: return HandleEnterShopSpaceExpendPage();
    case 商店拓展: return HandleShopSpaceExpend();
    // This function is called inside the try block of RunHandler, so the error is logged there and
    // ends the tutorial.
    default: throw Error("No handler begins at step " + EnumName(step));
  }
}

// A handler that fails would be started again at every poll, perhaps with the player held. Better to let the player
// go: the next run takes the step up again.
Routine TutorialManager::RunHandler(E_TutorialState step) {
  try {
    co_await HandlerOf(step);
    // If the handler ended without changing currentStep, the same step is saved and started again
    // at the next poll.
    MoveNextTutorial();
  } catch (const std::exception& error) {
    GameTool::LogError(std::string("教程控制过程中发生错误: ") + error.what());
    HideMask();
    // Nothing is saved on this path, so the next run resumes from the last step that was written.
    FinishTutorial();
  }
}

std::function<bool()> TutorialManager::Beyond(E_TutorialState step) const {
  // The condition is evaluated later, each time it is called, and holds a plain pointer to the
  // manager, which must still exist then.
  return [this, step] { return IsBeyondSomeState(step); };
}

// Does not choose the next step: currentStep must already have been switched. It clears what the
// finished handler left on screen and makes the new step permanent.
void TutorialManager::MoveNextTutorial() {
  if (arrowObj) arrowObj->SetActive(false);
  UIManager::Instance()->HideSingleUI(E_UiId::Tutorial);
  HideMask();
  SaveData();
}

void TutorialManager::FinishTutorial() {
  UIManager::Instance()->HideSingleUI(E_UiId::Tutorial);
  // Ends the loop in TutorialProcess without saving. A tutorial that was completed has its last
  // step in the save already, from SetTutorialStep or LoadData.
  onTutorialState = false;
}
