#pragma once

#include <deque>
#include <string>

#include "ui/framework/BaseUI.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class GetMoneyAniEffect;
class GetSanAniEffect;
class GoodsDeliveryInfo;
struct InfoData;

// The head-up display: balances, level, clock, tips, the day banner and the delivery panel. It stays shown above the
// normal windows, and only puts its upper content away while the shop computer is open.
class UI_Hud : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::HUD); }
  bool LeavesThePlayerFree() const override { return true; }
  void UIInit() override;
  void ShowUI() override;
  void AddMessageListener() override;
  // "btn.speed_san" is the delivery panel's energy button.
  engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view elementID) override;

  // A tip that is waiting already is not queued again.
  void AddTips(const std::string& text);
  void AddTipsByLocalizedStringID(const std::string& key);

 private:
  // The numbers of the last two are those of OneTimeChange, and of the banner's children.
  enum class DayBanner { FromClock = -2, Hidden, DayOver, DayNotStarted };

  void OnUpdate() override;
  void OnDisable() override { CancelCalls("TimeUpdate"); }

  void RefreshData();
  void ChoiceDataItemRefresh(const InfoData& data);
  void RefreshMoneyTxt(float money);
  void RefreshSanTxt(int energy);
  void RefreshLevelCount(int level);
  void RefreshExp(float progress);
  void RefreshDay();
  void TimeUpdate();
  void RefreshTimeFormatAndShow();
  void HandleOnMoneyValueChange(float newValue);
  void OnUpGrade(int level);
  void CheckNeedShowFeedBackMenu();

  void RefreshTips();
  void HideTips();
  void SetTheDayInfoTipsMenuShowHide(DayBanner banner);
  void HandleOnOtherUIStateChange(bool shown, BaseUI& screen);
  void HandleUIElementEnable(E_UiId screen, const std::string& element, bool enabled);
  void HandleOnGetSan(int count, engine::Handle<engine::RectTransform> start);

  void OnButtonShop() { OnBtnOpenTheUI(E_UiId::Shop); }
  void OnBtnOpenTheUI(E_UiId needOpenID);
  void OnBtnNextDay();

  engine::Handle<engine::Text> levelLocalString, dayCountLocalString, t_Sanity, t_Money, t_Time;
  engine::Handle<engine::Slider> s_Exp;
  engine::Handle<engine::SceneObject> t_TipsInfoRoot, t_ContentRoot, rt_Hand_nextDay;
  engine::Handle<engine::RectTransform> t_DaysTipsRoot;
  engine::Handle<GoodsDeliveryInfo> goodsDeliveryInfo;
  engine::Handle<GetSanAniEffect> getSanAniEffect;
  engine::Handle<GetMoneyAniEffect> getMoneyAniEffect;

  std::deque<std::string> tipsQueue;
  float currentMoney = 0;  // As last shown.
  bool hasCheckShowFeedBackMenu = false;
};
