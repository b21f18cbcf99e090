// From the goods being put down to the start of the payment, and the hired cashier's whole sale.

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "shopfloor/checkout/Cash.h"
#include "shopfloor/checkout/CheckoutSounds.h"
#include "shopfloor/checkout/LaidChange.h"
#include "shopfloor/checkout/MoneyTable.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/items/ProductItem.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;
using namespace CheckoutSounds;

namespace {

constexpr float cardChance = 0.4f;

// The cashier's pace.
constexpr float greetingSeconds = 0.8f;
// A draw above this looks like cash, any other like a card.
constexpr float drawerChance = 0.5f;
constexpr int fewestKeys = 4, mostKeys = 7;
constexpr float quickestKey = 0.1f, slowestKey = 0.4f;
constexpr float thankingSeconds = 1;
constexpr float loudWithin = 1, heardWithin = 30;

}  // namespace

void SettlementManager::AddProductsToArea(Handle<ProductItem> product, bool theLastOne) {
  // While goods are still to come, the player may already have scanned all that lies there. The
  // stage keeps that empty counter from starting the payment too early.
  stage = theLastOne ? Stage::Scanning : Stage::GoodsToCome;
  // A null product adds nothing, but theLastOne still counts.
  if (product) {
    product->Object().SetActive(true);  // First, because the layout cannot measure a hidden one.
    cashTable->AddProduct(product);
    product->ShowHightLight();
  }
  if (!theLastOne) return;
  if (onAutoState) return StartAutoCheckout();
  // Everything may have been scanned before this last call, or it brought no product. No further
  // scan would then ask for the payment.
  if (!cashTable->HasProductOnTable()) StartSettlement();
}

void SettlementManager::CounterProduct(ProductItem& product) {
  // An item on its way to the hands is no longer held, so a second tap cannot bill it twice.
  if (!cashTable->Holds(product)) return;
  AudioManager::Instance()->PlayFXAudio(scanSound);
  waitCashProducts.push_back({product.id, product.price});
  cashTable->SetDisplay(E_PaymentType::None, Format("{0},{1:F2}", ItemData::ReadItemName(product.id), product.price));
  product.HideHightLight();
  // Comes last: for the final item this starts the payment, which needs the complete bill, and it
  // also sets the item to be destroyed.
  cashTable->DelProduct(product);
}

float SettlementManager::GetAllProductsPrice() const {
  int cents = 0;
  // Each price is turned into cents before it is added, so float errors cannot pile up: three
  // times 0.10 is 30 cents.
  for (const ProductData& line : waitCashProducts) cents += cash::ToCents(line.price);
  return cash::FromCents(cents);
}

std::vector<Handle<SceneObject>> SettlementManager::SubmittedProductsList() const {
  return cashTable->ProductParent().Children();
}

int SettlementManager::SubmittedProductsCount() const { return cashTable->hasCount; }

void SettlementManager::StartSettlement() {
  // Several paths ask for the payment, and only the first to find the stage at Scanning gets
  // through.
  if (stage != Stage::Scanning) return;
  stage = Stage::Paying;
  SetCustomerSettleState(SettlementState::scanned);
  if (onAutoState) {
    // Drawn now, because the customer reaches for cash or card before the cashier begins to take it.
    paymentType = random::Value() > drawerChance ? E_PaymentType::Cash : E_PaymentType::Card;
    return;
  }

  // A fixed method decides by itself. With Random, a draw of 0.7 is above 0.4 and means cash,
  // while 0.2 means card.
  if (setSettlementMethod == Method::Cash || (setSettlementMethod == Method::Random && random::Value() > cardChance)) {
    StartCashSettlement();
  } else {
    StartCardSettlement();
  }
  SetCustomerSettleState(SettlementState::beingPaid);
}

void SettlementManager::TriggerStateSwitch(E_PaymentType payment) {
  if (GameDefine::p_Control) GameDefine::p_Control->SetCheckInProductsMode(payment == E_PaymentType::None);
}

void SettlementManager::EnterAutoState() {
  // Must be checked before onAutoState is set, since OpenPayment gives None from then on. The
  // payment type is kept, so the cashier acts out the kind that had begun.
  if (OpenPayment() != E_PaymentType::None) {
    change->TakeBackAll(cashTable->HandsPosition());
    cashTable->SetDisplay(E_PaymentType::None, "");
  }
  onAutoState = true;
  if (GameDefine::p_Control) cashTable->MakeRoomForCashier(*GameDefine::p_Control);
  // If neither holds, the routine is started later, when the last item of the next goods is put
  // down.
  if (stage == Stage::Paying || cashTable->HasProductOnTable()) StartAutoCheckout();
}

bool SettlementManager::QuitAutoState() {
  if (autoCheckout.IsRunning()) return false;
  hasCashier = onAutoState = false;
  return true;
}

void SettlementManager::StartAutoCheckout() {
  // Both taking over and putting down the last item can ask for this; a routine that is still
  // running is left to finish.
  if (autoCheckout.IsDone()) autoCheckout = StartRoutine(AutoCounterProcess());
}

Routine SettlementManager::AutoCounterProcess() {
  co_await Seconds(greetingSeconds);
  while (stage != Stage::Paying) {
    co_await cashTable->AutoDiDiProducts();
    // While goods are to come the counter can be empty, and the scan then returns without waiting.
    // The pause of a frame keeps this loop from spinning in place.
    co_await NextFrame();
  }
  co_await ActOutPayment();
  co_await Seconds(thankingSeconds);
  CompleteThePosCounter();
}

// Only for the ear and the eye: whichever it seems to be, the bill's total is booked.
Routine SettlementManager::ActOutPayment() {
  if (paymentType == E_PaymentType::Cash) {
    cashTable->PlayAudio(drawerSound, loudWithin, heardWithin);
    co_return;
  }
  // At most 7 keys of up to 0.4 seconds each, so the typing takes no more than 2.8 seconds.
  for (int keys = random::IntBetween(fewestKeys, mostKeys); keys > 0; --keys) {
    cashTable->PlayAudio(keySound, loudWithin, heardWithin);
    co_await Seconds(random::Between(quickestKey, slowestKey));
  }
}
