#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"

namespace engine {
class Text;
}

class UI_Counter;

// The two screens that stand on the counter, the register's and the card terminal's. It also keeps the player's own
// counter screen on the panel that goes with them.
class CashTableScreenUI final : public engine::Component {
 public:
  // A number written with a point, as the player's region writes it. Any other text stays as it is.
  static std::string ReplaceDecimalSeparator(std::string input);

  void Describe(engine::Fields& fields) override { fields("colorChangeSpeed", colorChangeSpeed); }

  void SetScreenMode(E_PaymentType type);
  // "name,price", or empty between sales.
  void SetNormalScreen(const std::string& text);
  void SetCashScreen(float receivedCash);
  void SetCardScreen(const std::string& text);

  void SetNewScreenPos(engine::SceneObject& computerRoot, engine::SceneObject& posRoot);
  // Draws the eye to the amounts, with a frame and an outline that runs through the rainbow.
  void EnableOutlineColors(bool on);

 private:
  using Label = engine::Handle<engine::Text>;

  void OnCreate() override;
  void OnUpdate() override;
  void ShowPanel(E_PaymentType type);

  engine::Handle<engine::SceneObject> tf_ComputerScreen;
  engine::Handle<engine::SceneObject> tf_PosScreen;
  std::array<engine::Handle<engine::SceneObject>, 3> obj_ScreenModeRoot;  // By E_PaymentType.
  engine::Handle<UI_Counter> counterUI;

  Label t_NormalNameText, t_NormalPriceText, t_NormalTotalText;
  Label t_CashReceivedPriceText, t_CashTotalPriceText, t_CashChangePriceText, t_CashGivingPriceText;
  Label t_CardTotalPriceText;
  Label t_PosTotalPriceText;

  engine::Handle<engine::SceneObject> rectGuideMark;
  std::vector<Label> allOutlines;
  bool enableOutlineColors = false;
  float colorChangeSpeed = 0.2f;  // Rounds of the hue a second.
  float currentHue = 0;
};
