/*
 * Shows money, energy, level, experience, day and clock, and hosts the tips, the day banner, the
 * delivery panel and the effects that cover a changing figure. UIInit finds the parts and fills
 * them in. Later changes arrive through the events of AddMessageListener, while OnUpdate feeds the
 * tips and a call each second renews the clock. Events, the check in OnUpdate and the next-day
 * button all set the day banner through SetTheDayInfoTipsMenuShowHide, which has the last word on
 * whether it shows.
 */
#include "ui/hud/UI_Hud.h"

#include "engine/motion/Tween.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Slider.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/checkout/UI_Counter.h"
#include "shopfloor/clock/TimeManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/dialogs/UI_RateUs.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GetMoneyAniEffect.h"
#include "ui/hud/GetSanAniEffect.h"
#include "ui/hud/GoodsDeliveryInfo.h"

using namespace engine;

ENGINE_COMPONENT(UI_Hud);

namespace {

// The cash drawer and the card terminal take the right of the screen, where the day banner lies.
bool IsCounterTakingPayment() {
  UIManager& screens = *UIManager::Instance();
  // Asked for only while it is shown, since TryGetUIScript would otherwise build the screen just
  // to answer.
  const auto counter =
      screens.SomeUIOnShow(E_UiId::Counter) ? screens.TryGetUIScript<UI_Counter>(E_UiId::Counter) : nullptr;
  return counter && counter->IsTakingPayment();
}

}  // namespace

void UI_Hud::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("t_Sanity", t_Sanity);
  fields("t_Money", t_Money);
  fields("t_Time", t_Time);
  fields("s_Exp", s_Exp);
  fields("t_TipsInfoRoot", t_TipsInfoRoot);
  fields("rt_Hand_nextDay", rt_Hand_nextDay);
  fields("OnButtonShop", this, &UI_Hud::OnButtonShop);
  fields("OnBtnOpenTheUI", this, &UI_Hud::OnBtnOpenTheUI);
  fields("OnBtnNextDay", this, &UI_Hud::OnBtnNextDay);
}

void UI_Hud::UIInit() {
  levelLocalString = Find<Text>("等级.Text");
  dayCountLocalString = Find<Text>("日期.text");
  t_DaysTipsRoot = Find<RectTransform>("秘书提醒Info");
  t_ContentRoot = FindObject("content");
  goodsDeliveryInfo = Object().GetComponentInChildren<GoodsDeliveryInfo>(Search::IncludeInactive);
  // Leaving here skips all the setup below, BaseUI::UIInit included.
  if (!t_ContentRoot || !goodsDeliveryInfo || !TimeManager::Instance() || !TutorialManager::Instance()) {
    return GameTool::LogError("UI_Hud：组件出现为空的现象，需要检查");
  }

  goodsDeliveryInfo->Initialized();
  getSanAniEffect = Find<GetSanAniEffect>("体力.AniEffect");
  getSanAniEffect->Initialized(*t_Sanity->Object().GetComponentInParent<CanvasGroup>(), Object());
  getMoneyAniEffect = Find<GetMoneyAniEffect>("余额.AniEffect");
  // The effect goes under the HUD's parent, beside the screens, where it keeps itself last. Inside
  // the HUD, which makes itself the first sibling, it would lie beneath them.
  getMoneyAniEffect->Initialized(*Find<CanvasGroup>("余额.info"), *Object().Parent());
  RefreshDay();
  RefreshData();
  SetTheDayInfoTipsMenuShowHide(DayBanner::FromClock);
  BaseUI::UIInit();
}

void UI_Hud::AddMessageListener() {
  using namespace E_MessageType;
  EventDispatcher::AddListener(OnPlayerDataChange, this, &UI_Hud::ChoiceDataItemRefresh);
  EventDispatcher::AddListener(ShowTips, this, &UI_Hud::AddTipsByLocalizedStringID);
  EventDispatcher::AddListener(ShowTipsString, this, &UI_Hud::AddTips);
  EventDispatcher::AddListener(OneTimeChange, this, [this](int state) {
    // The number is cast as it comes, so senders have to use the values of DayBanner.
    SetTheDayInfoTipsMenuShowHide(static_cast<DayBanner>(state));
    RefreshDay();
  });
  EventDispatcher::AddListener(OnUIStateChange, this, &UI_Hud::HandleOnOtherUIStateChange);
  EventDispatcher::AddListener(OnShowAniGetSan, this, &UI_Hud::HandleOnGetSan);
  EventDispatcher::AddListener(OnGoodsOnTheWay, this, [this](int) { goodsDeliveryInfo->SetShowHide(true); });
  EventDispatcher::TriggerEvent(OnSwitchUIElementEnable, E_UiId::ScreenControl, "box_switch", true);
  EventDispatcher::AddListener(OnSwitchUIElementEnable, this, &UI_Hud::HandleUIElementEnable);
}

void UI_Hud::ShowUI() {
  BaseUI::ShowUI();
  RefreshData();
  CheckNeedShowFeedBackMenu();
  TimeUpdate();
  CallRepeatedly("TimeUpdate", 1, 1, &UI_Hud::TimeUpdate);
  // OnShowUI has just put the HUD in front of its siblings, and this lays it behind them again.
  Object().SetAsFirstSibling();
  // The HUD is where a chain of screens ends, so there is nothing left to go back to.
  UIManager::Instance()->ClearAllBeforeStack();
}

void UI_Hud::OnUpdate() {
  if (!hasInit) return;
  RefreshTips();
  const TimeManager& clock = *TimeManager::Instance();
  if (clock.IsDaylight()) SetTheDayInfoTipsMenuShowHide(DayBanner::Hidden);
}

void UI_Hud::RefreshData() {
  RefreshMoneyTxt(DataManager::GetCurrentMoney());
  RefreshSanTxt(DataManager::GetCurrentEnergy());
  RefreshLevelCount(DataManager::GetCurrentLevel());
  RefreshExp(DataManager::GetCurrentExpProgress());
  // Catches goods that were on their way before this refresh. If the panel is in already, the call
  // does nothing.
  if (!GoodsDeliveryManager::Instance()->IsEmpty()) goodsDeliveryInfo->SetShowHide(true);
}

void UI_Hud::ChoiceDataItemRefresh(const InfoData& data) {
  switch (data.type) {
    // A level event also opens the level-up screen, while RefreshData only writes the number.
    case E_InfoDataType::Level: return OnUpGrade(static_cast<int>(data.value));
    case E_InfoDataType::Money: return HandleOnMoneyValueChange(data.value);
    case E_InfoDataType::San: return RefreshSanTxt(static_cast<int>(data.value));
    case E_InfoDataType::Exp: return RefreshExp(data.value);
    // Nothing to do, because the money case works out the change from the amount shown before.
    case E_InfoDataType::MoneyChangeValue: return;
  }
}

void UI_Hud::RefreshMoneyTxt(float money) {
  currentMoney = money;
  t_Money->SetText(Format("${0:F2}", money));
}

void UI_Hud::RefreshSanTxt(int energy) { t_Sanity->SetText(std::to_string(energy)); }
void UI_Hud::RefreshLevelCount(int level) { levelLocalString->SetArguments({level}); }
void UI_Hud::RefreshExp(float progress) { s_Exp->SetValue(progress); }
void UI_Hud::RefreshDay() { dayCountLocalString->SetArguments({TimeManager::Instance()->GameDay()}); }

void UI_Hud::HandleOnMoneyValueChange(float newValue) {
  // Taken before RefreshMoneyTxt overwrites currentMoney. From 120 to 95.5 it gives -24.5, and one
  // line later it would give 0.
  const float change = newValue - currentMoney;
  RefreshMoneyTxt(newValue);
  getMoneyAniEffect->StartAni(newValue, change);
}

void UI_Hud::HandleOnGetSan(int count, Handle<RectTransform> start) {
  // The effect destroys itself when its parts are missing, so the handle is tested at each use.
  if (count > 0 && getSanAniEffect) getSanAniEffect->OnNeedShowGetSanAni(count, start);
}

void UI_Hud::OnUpGrade(int level) {
  RefreshLevelCount(level);
  UIManager::Instance()->ShowUI(E_UiId::LevelUp);
}

void UI_Hud::CheckNeedShowFeedBackMenu() {
  // The flag is set on the first call whatever the outcome, so the question comes up at most once
  // in the life of this object.
  if (std::exchange(hasCheckShowFeedBackMenu, true) || GameTool::GetBool(UI_RateUs::SAVE_DATA_KEY)) return;
  if (TutorialManager::Instance()->IsBeyondSomeState(E_TutorialState::结账两次)) {
    UIManager::Instance()->ShowUI(E_UiId::FeedbackUs);
  }
}

void UI_Hud::TimeUpdate() {
  RefreshTimeFormatAndShow();
  rt_Hand_nextDay->SetActive(TutorialManager::Instance()->CheckInWhatState(E_TutorialState::结束一天));
}

void UI_Hud::RefreshTimeFormatAndShow() {
  const TimeManager& clock = *TimeManager::Instance();
  // Hours has to give two parts with a comma between: "9,AM" at 5 minutes past becomes 9:05AM.
  const std::vector<std::string> hourAndHalf = Split(clock.Hours(), ',');
  t_Time->SetText(Format("{0}:{1:D2}{2}", hourAndHalf[0], clock.Minutes(), hourAndHalf[1]));
}

void UI_Hud::AddTips(const std::string& text) {
  // Drops a text that is waiting already. The tip on the screen has left the queue, so its text
  // may be queued again.
  if (!text.empty() && std::ranges::count(tipsQueue, text) == 0) tipsQueue.push_back(text);
}

void UI_Hud::AddTipsByLocalizedStringID(const std::string& key) {
  AddTips(LocalizationManager::Instance()->GetGameString(key));
}

void UI_Hud::RefreshTips() {
  // One tip at a time: while the panel is active the next one waits, as it does until p_Control is
  // set.
  if (tipsQueue.empty() || !GameDefine::p_Control || t_TipsInfoRoot->IsActiveSelf()) return;
  SceneObject& panel = *t_TipsInfoRoot;
  panel.GetComponentInChildren<Text>()->SetText(tipsQueue.front());
  tipsQueue.pop_front();
  panel.SetActive(true);
  panel.SetAsLastSibling();
  // Laid out with the new text in place and the panel active, before it is scaled down to zero for
  // its entrance.
  layout::RebuildNow(panel);
  panel.SetLocalScale(Vec3(0));
  tween::ScaleTo(panel, Vec3(1), 0.5f).Eased(Ease::OutBack);
  // Shrinking starts after 2.5 seconds and takes 0.3, so the next tip can follow after about 2.8.
  CallLater("HideTips", 2.5, &UI_Hud::HideTips);
}

void UI_Hud::HideTips() {
  tween::ScaleTo(*t_TipsInfoRoot, Vec3(0), 0.3f).Eased(Ease::InBack).OnComplete(this, [this] {
    t_TipsInfoRoot->SetActive(false);
  });
}

void UI_Hud::SetTheDayInfoTipsMenuShowHide(DayBanner banner) {
  // Night gives DayOver, and the time before daylight gives DayNotStarted. During the day the
  // method returns and leaves the banner as it is.
  if (banner == DayBanner::FromClock) {
    const TimeManager& clock = *TimeManager::Instance();
    if (clock.IsDaylight() && !clock.IsNight()) return;
    banner = clock.IsNight() ? DayBanner::DayOver : DayBanner::DayNotStarted;
  }
  // Closing time in the middle of a sale: the banner comes when the counter lets the day information back.
  if (IsCounterTakingPayment()) banner = DayBanner::Hidden;
  SceneObject& root = t_DaysTipsRoot->Object();
  root.SetActive(banner != DayBanner::Hidden);
  if (banner == DayBanner::Hidden) return;

  // Each request that shows the banner starts the slide again, from 300 to -10.
  tween::Kill(root);
  t_DaysTipsRoot->SetAnchoredPosition({300, 0});
  tween::MoveAnchoredTo(*t_DaysTipsRoot, tween::Axis::X, -10, 0.8f).Eased(Ease::OutQuart);
  // The template's child order matters here: the first child is for the end of the day, the second
  // for the time before it starts.
  root.Child(0).SetActive(banner == DayBanner::DayOver);
  root.Child(1).SetActive(banner == DayBanner::DayNotStarted);
}

void UI_Hud::HandleOnOtherUIStateChange(bool shown, BaseUI& screen) {
  if (screen.UiID() == E_UiId::Shop) t_ContentRoot->SetActive(!shown);
}

void UI_Hud::HandleUIElementEnable(E_UiId screen, const std::string& element, bool enabled) {
  if (screen != E_UiId::HUD || element != "days_info") return;
  // Enabling asks the clock again and does not force the banner, so during the day nothing
  // appears.
  SetTheDayInfoTipsMenuShowHide(enabled ? DayBanner::FromClock : DayBanner::Hidden);
}

void UI_Hud::OnBtnOpenTheUI(E_UiId needOpenID) { UIManager::Instance()->ShowUI(needOpenID); }

void UI_Hud::OnBtnNextDay() {
  // The customers of the save are not counted until they are back.
  const NpcManager& people = *NpcManager::instance;
  if (!people.HasRestoredPeople() || people.InShopNpcCount() > 0) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.不可关店");
  }
  // Hidden before NextDay, so that a banner brought up by an event during that call would not be
  // taken away again.
  SetTheDayInfoTipsMenuShowHide(DayBanner::Hidden);
  TimeManager::Instance()->NextDay();
  RefreshDay();
  TimeManager::Instance()->ReportWithDays("Game", {{"game_action", "end_day"}});
}

// Knows a single element and gives null for any other id. Only an id without the "btn." prefix is
// logged as unknown.
Handle<RectTransform> UI_Hud::GetElementRTByID(std::string_view elementID) {
  if (!elementID.starts_with("btn.")) UILog(fmt::format("Unknown element id {}", elementID), LogLevel::Error);
  return elementID == "btn.speed_san" ? Find<RectTransform>("SanSpeedUp.Btn") : nullptr;
}
