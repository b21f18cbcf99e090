// Cash with change, the card terminal, and the booking of a sale.

#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ResPath.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/managers/ResourcesManager.h"
#include "foundation/player/DataManager.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "shopfloor/checkout/Cash.h"
#include "shopfloor/checkout/CheckoutSounds.h"
#include "shopfloor/checkout/LaidChange.h"
#include "shopfloor/checkout/MoneyTable.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;
using namespace CheckoutSounds;

namespace {

constexpr Vec3 overhead{0, 0.5f, 0};

void Play(std::string_view sound) { AudioManager::Instance()->PlayFXAudio(sound); }

void BookIncome(float income) {
  GameTool::Log(Format("结算成功: 赚了{0}", income));
  DataManager::AddMoney(income, "");
}

// A refused amount makes the customer angry, the exact one content, and whatever else is accepted
// happy.
float ReactionTo(cash::Verdict verdict) {
  if (!cash::IsAccepted(verdict)) return CustomerReaction::angry;
  return verdict == cash::Verdict::Exact ? CustomerReaction::content : CustomerReaction::happy;
}

}  // namespace

void SettlementManager::StartCashSettlement() {
  paymentType = E_PaymentType::Cash;
  TriggerStateSwitch(paymentType);
  // The amount has to be drawn before ShowPayment, which puts it on the screen. The type is set
  // even earlier, because ShowPayment shows nothing while there is no open payment.
  cashTable->SetReceived();
  ShowPayment();
  Play(drawerSound);
}

void SettlementManager::StartCardSettlement() {
  paymentType = E_PaymentType::Card;
  TriggerStateSwitch(paymentType);
  ShowPayment();
}

void SettlementManager::ShowPayment() {
  // Between payments and under a cashier nothing is drawn, so this can be called after every key.
  if (OpenPayment() != E_PaymentType::None) cashTable->SetDisplay(paymentType, GetPosInputValue());
}

SceneObject& SettlementManager::GetPaymentObj() const {
  // Whatever is not a card gives the cash model, None included.
  const char* model = paymentType == E_PaymentType::Card ? "Card" : "Cash";
  return ResourcesManager::Instance()->LoadAsset(ResPath::MoneyPrefabs + model);
}

float SettlementManager::GetRandomCash() const { return cash::DrawPayment(GetAllProductsPrice()); }

float SettlementManager::GetCurrentChange() const { return change->Sum(); }

void SettlementManager::AddCash(float value) {
  // Keys for money lay nothing unless the player is taking cash at this moment.
  if (OpenPayment() == E_PaymentType::Cash) change->Lay(value, cashTable->HandsPosition());
}

void SettlementManager::BackCash() { change->TakeBackLast(TableTransform().Position() + overhead); }

void SettlementManager::ClearPosInput() {
  keypad.Clear();
  ShowPayment();
}

void SettlementManager::OnCounterButton(const std::string& btnID) {
  const std::vector<std::string> parts = Split(btnID, ',');
  if (parts.size() < 2) return GameTool::LogWarning("Unexpected message format: " + btnID);

  if (parts[0] == "num") {
    OnDigitKey(parts[1]);
  } else if (parts[0] == "cash") {
    OnCashKey(parts[1]);
  } else if (parts[0] != "function") {
    GameTool::LogWarning("意外的按键" + btnID);
  } else if (!OnFunctionKey(parts[1])) {
    GameTool::LogWarning("意外的功能" + btnID);
  }
  // Runs after unknown keys too. If the key has just completed the sale, no payment is open any
  // more and the idle screen stays.
  ShowPayment();
}

void SettlementManager::OnDigitKey(const std::string& digit) {
  Play(keySound);
  const std::optional<int> number = ParseInt(digit);
  // A number such as 12 can be parsed but is no single key, so it is refused like a word.
  if (!number || *number < 0 || *number > 9) return GameTool::LogWarning("Invalid number format: " + digit);
  keypad.PressDigit(*number);
}

void SettlementManager::OnCashKey(const std::string& amount) {
  const std::optional<float> value = ParseFloat(amount);
  if (!value) return GameTool::LogWarning("Invalid cash amount format: " + amount);
  // An amount of 0.25 sounds like a coin, 1 and above like a note.
  Play(*value < 1 ? coinSound : noteSound);
  AddCash(*value);
}

bool SettlementManager::OnFunctionKey(std::string_view function) {
  // Takes the keypad's method as a pointer, so the three editing keys share one call and one
  // sound.
  const auto edit = [this](void (KeypadInput::*key)()) {
    (keypad.*key)();
    Play(keySound);
  };
  if (function == ".") {
    edit(&KeypadInput::PressPoint);
  } else if (function == "back") {
    edit(&KeypadInput::Back);
  } else if (function == "clear") {
    edit(&KeypadInput::Clear);
  } else if (function == "ok") {
    ConfirmKeyedAmount();
  } else if (function == "cashback") {
    BackCash();
  } else if (function == "cashclear") {
    change->TakeBackAll(cashTable->HandsPosition());
  } else if (function == "cashok") {
    CompleteTheCashCounter();
  } else {
    return false;
  }
  return true;
}

void SettlementManager::ConfirmKeyedAmount() {
  if (OpenPayment() != E_PaymentType::Card) return;
  const std::optional<float> keyed = ParseFloat(GetPosInputValue());
  if (!keyed) GameTool::LogWarning("Invalid card amount format: " + GetPosInputValue());
  // Both sides are compared in whole cents, so a keyed 7.5 matches a bill of 7.50. After a refusal
  // the keyed amount stays, and the player can correct it.
  if (!keyed || cash::ToCents(*keyed) != cash::ToCents(GetAllProductsPrice())) return Play(refusalSound);
  Play(keySound);
  CompleteThePosCounter();
}

void SettlementManager::CompleteTheCashCounter() {
  if (OpenPayment() != E_PaymentType::Cash) return;
  const float received = cashTable->ReceivedCash();
  const cash::Verdict verdict = cash::JudgeChange(received, GetAllProductsPrice(), GetCurrentChange());
  SetCustomerReactionAni(ReactionTo(verdict));
  // The sale stays open with the change still on the counter, so the player can add or take back
  // pieces and confirm again.
  if (!cash::IsAccepted(verdict)) return Play(refusalSound);

  // What is booked is the cash kept, not the bill: 20 received with 7.35 laid out gives 2000 - 735
  // = 1265 cents, or 12.65. It must be worked out before HandOver, which empties the change and
  // brings its sum to 0.
  BookIncome(cash::FromCents(cash::ToCents(received) - cash::ToCents(GetCurrentChange())));
  change->HandOver();
  CompleteCounter();
}

// Ends the cashier's sales as well, whether they looked like cash or card. The income is booked
// first, because CompleteCounter clears the bill it is summed from.
void SettlementManager::CompleteThePosCounter() {
  BookIncome(GetAllProductsPrice());
  keypad.Clear();
  SetCustomerReactionAni(CustomerReaction::content);
  CompleteCounter();
}

void SettlementManager::CompleteCounter() {
  stage = Stage::Scanning;
  paymentType = E_PaymentType::None;
  cashTable->SetDisplay(paymentType, "");
  DataManager::AddExp(1);
  waitCashProducts.clear();
  TriggerStateSwitch(paymentType);
  // Stage, payment and bill are reset before the customer is told, so whatever the customer does
  // in response finds the checkout ready for the next sale.
  SetCustomerSettleState(SettlementState::complete);
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::CashCounter, 1);
  EventDispatcher::TriggerEvent(E_MessageType::顾客结账完毕);
  // The exchange clears the flag as it reads it, so later sales report nothing until
  // Initialization sets it again.
  if (std::exchange(firstTimeDoThis, false)) TimeManager::Instance()->ReportWithDays("Game", {{"game_action", "cash"}});
}
