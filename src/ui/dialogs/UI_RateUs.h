#pragma once

#include <optional>

#include "ui/framework/BaseUI.h"

// Asks for one to five stars, until they have once been given. Four or five lead to the store's page, and five also
// give energy.
class UI_RateUs : public BaseUI {
 public:
  static constexpr std::string_view SAVE_DATA_KEY = "HAS_FINISH_FEEDBACK";

  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::FeedbackUs, Reported::Yes); }
  void UIInit() override;
  void ShowUI() override;

 private:
  void OnLateUpdate() override { Object().SetAsLastSibling(); }
  void CheckAniPlayComplete();
  void OnClickStartBtn2SetRateLevel(engine::SceneObject& star);
  void SetBtnShow();
  void GoRate();

  std::string storePageAddress;    // None is opened while it is empty.
  std::optional<int> m_RateLevel;  // 0 is one star.
  bool m_IsPlaying = false;
};
