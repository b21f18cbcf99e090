#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"
#include "foundation/player/PlayerRecords.h"
#include "shopfloor/checkout/ICheckoutCustomer.h"
#include "shopfloor/checkout/KeypadInput.h"

class LaidChange;
class MoneyTable;
class ProductItem;

// The checkout. Customers queue here, and it runs one sale at a time for the one at the head: the goods are put down,
// scanned into a bill, and paid in cash or by card. The player does that by taps, or a hired cashier by itself.
class SettlementManager final : public engine::Component {
 public:
  enum class Method { Random, Cash, Card };

  static inline engine::Handle<SettlementManager> instance;

  // Finds the counter's parts below this object, and becomes the instance if none is missing.
  void Initialization();

  // The queue

  // Joins the queue if need be. False while the customer is too far back to have a spot.
  bool TryGetRankPosTF(ICheckoutCustomer& npc, int& queueIndex, engine::Handle<engine::SceneObject>& targetPosTf);
  void EnterCashNpcQueList(engine::Handle<ICheckoutCustomer> npc);
  // Only the head may leave.
  void RemoveFromCashList(ICheckoutCustomer& npc);
  // A head that cannot get to the counter lets the one behind it be served first.
  void LetTheNextGoFirst(ICheckoutCustomer& npc);
  int QueueLength() const;
  void PlayNpcAnnoyanceAudio() const;

  // New copies, for a customer to hold. The basket and the bag come hidden.
  engine::SceneObject& GetBasketPrefab() const;
  engine::SceneObject& GetBagPrefab() const;
  engine::SceneObject& GetPaymentObj() const;

  // Scanning

  void AddProductsToArea(engine::Handle<ProductItem> product, bool theLastOne);
  // Bills a product that lies on the counter, and ignores any other.
  void CounterProduct(ProductItem& product);
  float GetAllProductsPrice() const;
  std::vector<engine::Handle<engine::SceneObject>> SubmittedProductsList() const;
  int SubmittedProductsCount() const;

  // Paying

  // The counter is empty. Does nothing while more goods are to come, or when the payment has begun.
  void StartSettlement();
  void SetSettlementMethod(Method method) { setSettlementMethod = method; }
  // What the player is taking now; None between payments and under a cashier.
  E_PaymentType OpenPayment() const { return onAutoState ? E_PaymentType::None : paymentType; }
  // The name of a key of the counter screen: "num,7", "cash,0.25", "function,ok".
  void OnCounterButton(const std::string& btnID);

  float GetRandomCash() const;
  float GetCurrentChange() const;
  void AddCash(float value);
  void BackCash();
  std::string GetPosInputValue() const { return keypad.Value(); }
  void ClearPosInput();

  // Staff

  bool HasCashier() const { return hasCashier; }
  void SetHasCashier(bool has) { hasCashier = has; }
  bool HasRemover() const { return hasRemover; }
  void SetHasRemover(bool has) { hasRemover = has; }
  bool OnAutoState() const { return onAutoState; }
  // The cashier puts the player out, and takes the sale over wherever it stands.
  void EnterAutoState();
  // False until the cashier's sale is complete.
  bool QuitAutoState();

  // The register

  MoneyTable& Register() const { return *cashTable; }
  // The view point, under which the cashier stands.
  engine::SceneObject& TableTransform() const;
  void SetTableNavDoorState(int state);
  void EnableCashTableScreenRgbEffect(bool on);

  // Tells the player when nobody is left to serve and nothing is left to sell.
  void CheckNeedGuidePlayer2ShopUI();
  void Guide2TakeGoodsBox();

 private:
  enum class Stage { Scanning, GoodsToCome, Paying };

  void ForgetDestroyedCustomers();
  engine::Handle<ICheckoutCustomer> HeadCustomer();
  void SetCustomerSettleState(int state);
  void SetCustomerReactionAni(float state);
  static void TriggerStateSwitch(E_PaymentType payment);

  void StartAutoCheckout();
  engine::Routine AutoCounterProcess();
  engine::Routine ActOutPayment();

  void StartCashSettlement();
  void StartCardSettlement();
  void ShowPayment();
  void OnDigitKey(const std::string& digit);
  void OnCashKey(const std::string& amount);
  // False for a key that there is not.
  bool OnFunctionKey(std::string_view function);
  void ConfirmKeyedAmount();
  void CompleteTheCashCounter();
  void CompleteThePosCounter();
  void CompleteCounter();

  engine::Handle<MoneyTable> cashTable;
  engine::Handle<engine::SceneObject> basketPrefab;
  engine::Handle<engine::SceneObject> bagPrefab;
  std::vector<engine::Handle<engine::SceneObject>> rankPosList;

  std::vector<engine::Handle<ICheckoutCustomer>> cashNpcList;
  int counterLevel = -1;  // As it was when the last customer joined.

  Stage stage = Stage::Scanning;
  std::vector<ProductData> waitCashProducts;  // The bill.
  Method setSettlementMethod = Method::Random;
  E_PaymentType paymentType = E_PaymentType::None;
  engine::Handle<LaidChange> change;
  KeypadInput keypad;
  bool firstTimeDoThis = false;  // The day's first sale is still to be reported.

  bool hasCashier = false;
  bool hasRemover = false;
  bool onAutoState = false;
  engine::RoutineHandle autoCheckout;
};
