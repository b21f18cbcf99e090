/*
 * Covers the time between the last scan and the finished sale, for cash and for card. OpenPayment
 * brings a customer to a known bill; the tests then lay change or key an amount and compare the
 * screens, the money booked and the customer's states. A refused amount leaves the payment open,
 * so the same customer can be used again, while a finished sale needs a new one.
 */
#include "CheckoutFixture.h"
#include "engine/ui/TextFaults.h"
#include "foundation/locale/LocalizationManager.h"
#include "playtest/player/Computer.h"
#include "support/RecordingChannel.h"

namespace {

using namespace engine;
using namespace playtest;
using namespace CustomerReaction;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color red{1, 0, 0}, green{0, 1, 0};

class Payment : public CheckoutFixture {
 protected:
  // The bill is 12.34, and a cash payer hands over 20.
  static StandInCustomer& OpenPayment(Method method) {
    EnterCounter();
    StandInCustomer& customer = Queue();
    Checkout().SetSettlementMethod(method);
    PutDown({10, 2.34f});
    ScanGoods();
    // The sum a cash payer hands over is drawn at random, so it is drawn again until it is 20, and
    // the register's display is refreshed to match. For a card the loop doesn't run.
    while (method == Method::Cash && Checkout().Register().ReceivedCash() != 20) {
      Checkout().Register().SetReceived();
      Checkout().Register().SetDisplay(E_PaymentType::Cash, "");
    }
    return customer;
  }

  static std::string KeyedOnPhone() { return FindShown("TotalNum")->GetComponent<Text>()->GetText(); }
  static int LaidModels() { return SceneObject::FindByName("找零货币位置")->ChildCount(); }
};

TEST_F(Payment, ChangeIsAcceptedFromExactToTwentyOver) {
  auto& channel = test::RecordingChannel::Install();
  Start();
  const struct {
    int change;
    std::optional<int> booked;
    float reaction;
  } cases[] = {{765, {}, angry}, {766, 1234, content}, {1000, 1000, happy}, {2767, {}, angry}, {2766, -766, happy}};

  Handle<StandInCustomer> customer;
  for (const auto& [change, booked, reaction] : cases) {
    SCOPED_TRACE(change);
    if (!customer) customer = OpenPayment(Method::Cash);
    EXPECT_EQ(Shown("ChangePrice").GetText(), "7.66");
    const float before = DataManager::GetCurrentMoney();
    LayChange(change);
    EXPECT_EQ(Shown("GivingPrice").GetColor(), booked ? green : red);
    TapCounterKey("function,cashok");

    EXPECT_EQ(cash::ToCents(DataManager::GetCurrentMoney() - before), booked.value_or(0));
    EXPECT_EQ(customer->reactions.back(), reaction);
    if (booked) {
      EXPECT_THAT(customer->states, ElementsAre(1, 2, 3));
      EXPECT_EQ(LaidModels(), 0);
      // Emptying the handle makes the next case open a new payment. After a refusal the handle
      // stays set, and only the laid change is cleared.
      Checkout().RemoveFromCashList(*std::exchange(customer, nullptr));
    } else {
      TapCounterKey("function,cashclear");
    }
  }
  const auto isSale = [](const JsonValue& event) { return event["game_action"] == JsonValue("cash"); };
  EXPECT_EQ(std::ranges::count_if(channel.Events("Game"), isSale), 1);
}

TEST_F(Payment, ChangeCanBeTakenBack) {
  Start();
  OpenPayment(Method::Cash);
  LayChange(625);
  TapCounterKey("function,cashback");
  // Taking back removes the last piece laid, here 0.25, and the two models that remain make up the
  // 6.00.
  EXPECT_EQ(Shown("GivingPrice").GetText(), "6.00");
  Wait(1);
  EXPECT_EQ(LaidModels(), 2);
  TapCounterKey("function,cashclear");
  // Nothing is laid any more, so this must neither fail nor push the sum below zero.
  TapCounterKey("function,cashback");
  EXPECT_EQ(Shown("GivingPrice").GetText(), "0.00");
  Wait(1);
  EXPECT_EQ(LaidModels(), 0);
}

TEST_F(Payment, ACardIsChargedTheBillAndNothingElse) {
  Start();
  const StandInCustomer& customer = OpenPayment(Method::Card);
  EXPECT_EQ(Checkout().GetPaymentObj().Name(), "Card(Clone)");
  EXPECT_FALSE(FindShown("退出收银.btn"));
  // The fifth digit doesn't fit and only brings out the decimals. The amount of 1234.00 is not the
  // bill, so ok sells nothing.
  for (const char* key : {"num,1", "num,2", "num,3", "num,4", "num,5", "function,ok"}) TapCounterKey(key);
  EXPECT_EQ(KeyedOnPhone(), "$1234.00");
  for (const char* key : {"function,clear", "function,.", "function,ok", "function,back"}) TapCounterKey(key);
  // Sent straight to the checkout, as no key on the phone produces them. Malformed, unknown or
  // cash messages must leave the keyed amount at $0.
  for (const char* message : {"num", "num,x", "num,12", "cash,5", "function,cashok", "function,x", "x,1"}) {
    Checkout().OnCounterButton(message);
  }
  EXPECT_EQ(KeyedOnPhone(), "$0");
  EXPECT_EQ(IncomeCents(), 0);

  KeyAmount(1234);
  TapCounterKey("function,ok");
  // A second ok after the sale must not charge again: the income stays at one bill and the
  // experience at 1.
  Checkout().OnCounterButton("function,ok");
  EXPECT_EQ(IncomeCents(), 1234);
  EXPECT_EQ(DataManager::GetCurrentExp(), 1);
  EXPECT_THAT(customer.states, ElementsAre(1, 2, 3));
  EXPECT_EQ(Shown("Normal/Total").GetText(), "$0.00");
  LeaveCounter();
}

TEST_F(Payment, AVisitToTheComputerLeavesItOpen) {
  Start();
  OpenPayment(Method::Cash);
  OpenComputer();
  CloseComputer();
  EXPECT_EQ(TakePayment().billCents, 1234);
}

TEST_F(Payment, AmountsAreShownWithTheRegionsSeparator) {
  Start([] {
    PrepareStockedShop();
    // Runs after Start has set the point, so the comma is what the game sees. The sale below shows
    // that the keyed 12,34 is also read back as 1234 cents.
    platform::SetDecimalSeparator(',');
  });
  OpenPayment(Method::Card);
  KeyAmount(1234);
  EXPECT_EQ(KeyedOnPhone(), "$12,34");
  EXPECT_EQ(Shown("TotalPrice").GetText(), "12,34");
  EXPECT_EQ(FindShown("function,.")->Child(0).GetComponent<Text>()->GetText(), ",");
  TapCounterKey("function,ok");
  EXPECT_EQ(IncomeCents(), 1234);
}

TEST_F(Payment, EveryTextFitsInBothLanguages) {
  Start();
  for (const Method method : {Method::Cash, Method::Card}) {
    StandInCustomer& customer = OpenPayment(method);
    for (const int language : {0, 1}) {
      LocalizationManager::Instance()->SetLocaleByIndex(language);
      // Lets the texts take on the new language before they are measured.
      Step();
      EXPECT_THAT(FindTextFaults(), IsEmpty());
    }
    TakePayment();
    Checkout().RemoveFromCashList(customer);
  }
}

TEST_F(Payment, ACashierFinishesWhatThePlayerBegan) {
  Start();
  const StandInCustomer& customer = OpenPayment(Method::Cash);
  // Far more than the 7.66 due. The cashier must drop it and book the bill of 1234, not the 500
  // that would be left of the 20.
  LayChange(1500);
  Checkout().EnterAutoState();
  // The cashier can't be dismissed in the middle of a sale. The wait below repeats the call until
  // it succeeds, which also ends the automatic state.
  EXPECT_FALSE(Checkout().QuitAutoState());
  WaitUntil("the cashier's sale", [] { return Checkout().QuitAutoState(); });

  EXPECT_EQ(IncomeCents(), 1234);
  EXPECT_THAT(customer.states, ElementsAre(1, 2, 3));
  EXPECT_EQ(LaidModels(), 0);
  WaitForControls();
  OpenPayment(Method::Cash);
  // The change laid for the previous customer must not count for this one.
  EXPECT_EQ(Shown("GivingPrice").GetText(), "0.00");
}

}  // namespace
