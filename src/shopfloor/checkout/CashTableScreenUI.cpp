/*
 * Fills the register's and the card terminal's screens, and passes matching updates to the
 * player's counter screen if there is one. Each sale state has its own method that writes the
 * labels and switches the counter screen's panel. The register's visible page is changed only by
 * SetScreenMode, so a caller needs both calls to show a new state. Totals are read from
 * SettlementManager::instance at the moment of the call, so a screen stays as written until its
 * method is called again.
 */
#include "shopfloor/checkout/CashTableScreenUI.h"

#include "engine/core/Time.h"
#include "engine/platform/Locale.h"
#include "engine/text/Parse.h"
#include "engine/ui/Text.h"
#include "foundation/tools/ObjectTree.h"
#include "shopfloor/checkout/Cash.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/checkout/UI_Counter.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(CashTableScreenUI);

namespace {

constexpr Color acceptedColor{0, 1, 0};
constexpr Color refusedColor{1, 0, 0};
constexpr float rainbowWidth = 4;

std::string Amount(float value) { return CashTableScreenUI::ReplaceDecimalSeparator(Format("{0:F2}", value)); }

float BillTotal() { return SettlementManager::instance->GetAllProductsPrice(); }

// At full saturation and brightness.
Color ColorOfHue(float hue) {
  // Each channel is a wave shifted by a third of the circle: hue 0 gives distances (3, 1, 1),
  // which less 1 and clamped make (1, 0, 0), pure red.
  const Vec3 fromPeak = glm::abs(glm::fract(hue + Vec3(0, 2, 1) / 3.0f) * 6.0f - 3.0f);
  return Color::FromVec4({glm::clamp(fromPeak - 1.0f, 0.0f, 1.0f), 1});
}

}  // namespace

std::string CashTableScreenUI::ReplaceDecimalSeparator(std::string input) {
  if (std::ranges::count(input, '.') == 1) std::ranges::replace(input, '.', platform::DecimalSeparator());
  return input;
}

void CashTableScreenUI::OnCreate() {
  using GameTool::FindTheChild;
  tf_ComputerScreen = FindTheChild(Object(), "收银机屏幕");
  tf_PosScreen = FindTheChild(Object(), "Pos机屏幕");
  rectGuideMark = FindTheChild(Object(), "gudieRect");
  // The names are references into the array, and their order has to match the values of
  // E_PaymentType, which SetScreenMode uses as the index.
  auto& [normal, cash, card] = obj_ScreenModeRoot;
  normal = FindTheChild(*tf_ComputerScreen, "Normal");
  cash = FindTheChild(*tf_ComputerScreen, "Cash");
  card = FindTheChild(*tf_ComputerScreen, "Card");

  const auto label = &GameTool::FindTheChildComponent<Text>;
  t_NormalNameText = label(*normal, "Name");
  t_NormalPriceText = label(*normal, "Price");
  t_NormalTotalText = label(*normal, "Total");
  t_CashReceivedPriceText = label(*cash, "ReceivedPrice");
  t_CashTotalPriceText = label(*cash, "TotalPrice");
  t_CashChangePriceText = label(*cash, "ChangePrice");
  t_CashGivingPriceText = label(*cash, "GivingPrice");
  t_CardTotalPriceText = label(*card, "TotalPrice");
  t_PosTotalPriceText = label(*tf_PosScreen, "Total");

  allOutlines = {t_CardTotalPriceText, t_PosTotalPriceText};
  counterUI = UIManager::Instance()->TryGetUIScript<UI_Counter>(E_UiId::Counter);
  // The counter screen's number joins the outlined labels only if that screen was found. The later
  // calls to it check the handle for the same reason.
  if (counterUI) allOutlines.push_back(counterUI->PosNumberTxt());
  EnableOutlineColors(false);
}

void CashTableScreenUI::OnUpdate() {
  if (!enableOutlineColors) return;
  // Wraps at 1, so at 0.2 rounds a second the rainbow repeats every 5 seconds.
  currentHue = Repeat(currentHue + time::Delta() * colorChangeSpeed, 1);
  for (const Label& text : allOutlines) text->SetOutlineColor(ColorOfHue(currentHue));
}

void CashTableScreenUI::EnableOutlineColors(bool on) {
  for (const Label& text : allOutlines) text->SetOutlineWidth(on ? rainbowWidth : 0);
  if (rectGuideMark) rectGuideMark->SetActive(on);
  enableOutlineColors = on;
}

void CashTableScreenUI::SetScreenMode(E_PaymentType type) {
  const auto shown = obj_ScreenModeRoot[static_cast<size_t>(type)];
  for (const auto& root : obj_ScreenModeRoot) root->SetActive(root == shown);
}

void CashTableScreenUI::SetNormalScreen(const std::string& text) {
  // The comma separates the fields, so the price must arrive with a point and is put in the
  // region's form only afterwards.
  const std::vector<std::string> parts = Split(text, ',');
  t_PosTotalPriceText->SetText("$0");
  t_NormalNameText->SetText(parts[0]);
  t_NormalPriceText->SetText(parts.size() > 1 ? "$" + ReplaceDecimalSeparator(parts[1]) : "");
  // Between sales the total is shown as zero without asking for the bill.
  t_NormalTotalText->SetText("$" + Amount(text.empty() ? 0 : BillTotal()));
  if (text.empty()) ShowPanel(E_PaymentType::None);
}

void CashTableScreenUI::SetCashScreen(float receivedCash) {
  const float total = BillTotal();
  const float given = SettlementManager::instance->GetCurrentChange();
  const bool isAccepted = cash::IsAccepted(cash::JudgeChange(receivedCash, total, given));
  t_PosTotalPriceText->SetText("$0");
  t_CashReceivedPriceText->SetText(Amount(receivedCash));
  t_CashTotalPriceText->SetText(Amount(total));
  t_CashChangePriceText->SetText(Amount(receivedCash - total));
  t_CashGivingPriceText->SetText(Amount(given));
  // For 20.00 received on a bill of 13.75 the change is 6.25. The amount given is green from 6.25
  // up to 26.25, and red below or above that.
  t_CashGivingPriceText->SetColor(isAccepted ? acceptedColor : refusedColor);
  ShowPanel(E_PaymentType::Cash);
}

void CashTableScreenUI::SetCardScreen(const std::string& text) {
  t_CardTotalPriceText->SetText(Amount(BillTotal()));
  t_PosTotalPriceText->SetText(ReplaceDecimalSeparator(text));
  // The counter screen gets the text as keyed, with its point, while the terminal's label gets the
  // regional form.
  if (counterUI) counterUI->RefreshTextShow(text);
  ShowPanel(E_PaymentType::Card);
}

void CashTableScreenUI::ShowPanel(E_PaymentType type) {
  if (counterUI) counterUI->SwitchPaymentPanel(type);
}

// Moves only the two screen roots. The labels lie beneath them, so the handles found in OnCreate
// stay valid.
void CashTableScreenUI::SetNewScreenPos(SceneObject& computerRoot, SceneObject& posRoot) {
  GameTool::AddChildToParent(computerRoot, *tf_ComputerScreen);
  GameTool::AddChildToParent(posRoot, *tf_PosScreen);
}
