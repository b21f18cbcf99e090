#include "playtest/player/Serving.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/Seeing.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Retries.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "shopfloor/checkout/Cash.h"
#include "shopfloor/checkout/CheckSettlementItem.h"
#include "shopfloor/checkout/MoneyTable.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/player/PBehaviour.h"

namespace playtest {

using namespace engine;

namespace {

SettlementManager& Checkout() { return *SettlementManager::instance; }

bool IsPaymentOpen() { return Checkout().OpenPayment() != E_PaymentType::None; }

}  // namespace

bool IsAtCounter() { return Player().CurrentState() == E_PlayerState::收银 && ShownScreen(E_UiId::Counter); }

void EnterCounter() {
  if (IsAtCounter()) return;
  // The camera takes a moment to swing down onto the counter.
  UseUntil(Checkout().Register(), "the counter's screen", IsAtCounter, 2);
}

void LeaveCounter() {
  if (!IsAtCounter()) return;
  TapCounterKey("退出收银.btn");
  AnswerPopups();
  WaitForControls();
}

bool IsCustomerWaiting() { return Checkout().SubmittedProductsCount() > 0 || IsPaymentOpen(); }

// Where nothing on the screens that stands in view lies over it, as a person taps round what they see. A screen that
// is still coming in has not been seen, as the night's banner when it slides in over the counter as a payment ends;
// it takes the tap, and the product is tapped again.
void TapProduct(const ProductItem& product) {
  const Bounds& bounds = product.GetComponent<MeshRenderer>()->WorldBounds();
  for (const Vec3& share : {Vec3(0.5f), Vec3(0.2f, 0.5f, 0.5f), Vec3(0.8f, 0.5f, 0.5f), Vec3(0.5f, 0.8f, 0.5f)}) {
    const Vec2 point = Camera::Main()->WorldToScreen(bounds.min + bounds.Size() * share);
    const auto cover = pointers::ScreenHitAt(point);
    if (cover && pointers::HasBeenSeen(*cover)) continue;
    TapAt(point);
    if (cover) Count(Retry::Step, Cause::Screen);
    return;
  }
}

void ScanGoods() {
  WaitUntil("the goods to be scanned", [] {
    if (AnswerPopup()) return false;
    if (const auto goods = Checkout().SubmittedProductsList(); !goods.empty()) {
      TapProduct(*goods.front()->GetComponent<ProductItem>());
      Wait(CheckSettlementItem::CheckSleepTime);
    }
    return IsPaymentOpen();
  });
}

void TapCounterKey(std::string_view name) {
  AnswerPopups();
  Expect(IsAtCounter(), "to be at the counter");
  Tap(name, ShownScreen(E_UiId::Counter));
}

void LayChange(int cents) {
  for (const int piece : cash::denominations) {
    for (; cents >= piece; cents -= piece) TapCounterKey("cash," + ToText(cash::FromCents(piece)));
  }
}

void KeyAmount(int cents) {
  for (const char key : Format("{0:F2}", cash::FromCents(cents))) {
    TapCounterKey(key == '.' ? "function,." : fmt::format("num,{}", key));
  }
}

Sale TakePayment(int excessCents) {
  Sale sale{Checkout().OpenPayment(), cash::ToCents(Checkout().GetAllProductsPrice()), 0};
  if (sale.payment == E_PaymentType::Cash) {
    const int due = cash::ToCents(Checkout().Register().ReceivedCash()) - sale.billCents;
    sale.excessCents = excessCents;
    if (Checkout().GetCurrentChange() > 0) TapCounterKey("function,cashclear");
    LayChange(due + excessCents);
    TapCounterKey("function,cashok");
  } else {
    if (Checkout().GetPosInputValue() != "0") TapCounterKey("function,clear");
    KeyAmount(sale.billCents);
    TapCounterKey("function,ok");
  }
  Expect(!IsPaymentOpen(), "the payment to be accepted");
  return sale;
}

Sale ServeCustomer() {
  ScanGoods();
  return TakePayment();
}

}  // namespace playtest
