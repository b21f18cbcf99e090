#pragma once

#include <string_view>

#include "foundation/config/SharedEnums.h"

class ProductItem;

// Working the checkout, by touches. Each step first answers any popup that is in its way.
namespace playtest {

bool IsAtCounter();
// Walks there and taps it. Nothing when the player is serving already.
void EnterCounter();
// Between payments.
void LeaveCounter();

// Goods lie on the counter, or a payment is open.
bool IsCustomerWaiting();
// Taps where the product is seen, wherever it is.
void TapProduct(const ProductItem& product);
// Everything that the customer puts down, until the payment opens.
void ScanGoods();

// By its name: "num,7", "cash,0.25", "function,ok".
void TapCounterKey(std::string_view name);
// These two do not confirm.
void LayChange(int cents);
void KeyAmount(int cents);

struct Sale {
  E_PaymentType payment;
  int billCents;
  int excessCents;  // Change beyond what was due.
};

// Of the open payment. A cash payer is given `excessCents` too much.
Sale TakePayment(int excessCents = 0);
// Scans and takes the payment.
Sale ServeCustomer();

}  // namespace playtest
