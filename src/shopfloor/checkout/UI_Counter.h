#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Text;
}

class MQButton;

// What the player sees while serving: the way out, the way to the computer and, during a payment, the cash drawer or
// the card terminal. Each key is named after the message that it sends to the checkout.
class UI_Counter final : public BaseUI {
 public:
  void UiInfoInit() override { DeclareNormalWindow(E_UiId::Counter); }
  void UIInit() override;
  // "btn.shop", "btn.exit" or "panel.pos".
  engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view elementID) override;

  void SwitchPaymentPanel(E_PaymentType type);
  // The cash drawer or the card terminal is out.
  bool IsTakingPayment() const { return currentState.value_or(E_PaymentType::None) != E_PaymentType::None; }
  bool OnPanelMove() const { return slide.IsRunning(); }
  // The keyed amount, written with a point.
  void RefreshTextShow(const std::string& value);
  engine::Handle<engine::Text> PosNumberTxt() const { return t_Number; }
  void SetBtnFunction(size_t i);

 private:
  static void OnExit();

  std::vector<engine::Handle<MQButton>> buttons;
  engine::Handle<engine::SceneObject> moneyPanelRoot;
  engine::Handle<engine::SceneObject> posPanelRoot;
  engine::Handle<engine::SceneObject> b_ExitSettlement;
  engine::Handle<engine::SceneObject> b_Shop;
  engine::Handle<engine::Text> t_Number;

  std::optional<E_PaymentType> currentState;  // Empty at first, so that the first switch always counts.
  engine::Tween slide;
};
