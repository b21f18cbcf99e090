#pragma once

#include <gmock/gmock.h>

#include "engine/platform/Locale.h"
#include "engine/ui/Text.h"
#include "foundation/player/DataManager.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Serving.h"
#include "playtest/player/Touch.h"
#include "shopfloor/checkout/Cash.h"
#include "shopfloor/checkout/MoneyTable.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/items/ProductItem.h"
#include "support/Fixtures.h"

// Notes what the checkout tells it.
struct StandInCustomer final : engine::Component, ICheckoutCustomer {
  void SwitchSettlementState(int state) override { states.push_back(state); }
  void PlayReactionAni(float reactionType) override { reactions.push_back(reactionType); }

  std::vector<int> states;
  std::vector<float> reactions;
};

// The real shop, closed, so that the only customers are the stand-ins of the test.
class CheckoutFixture : public testing::Test {
 protected:
  using Method = SettlementManager::Method;
  static constexpr int apples = 0, bread = 3;

  static void PrepareStockedShop() {
    playtest::PrepareFreePlay();
    playtest::PrepareStartingRacks({{apples, 12}}, {{bread, 12}});
  }

  static void Start(const std::function<void()>& prepareSave = PrepareStockedShop,
                    playtest::RunSettings settings = {}) {
    // Set before the game starts, so prepareSave, which runs during StartGame, can still choose
    // another separator.
    engine::platform::SetDecimalSeparator('.');
    // Replaces any folder the caller has put into the settings.
    settings.dataFolder = test::TempFolder();
    playtest::StartGame(settings, prepareSave);
    playtest::AnswerPopupsAsTheyCome();
    playtest::WaitForControls();
  }

  static SettlementManager& Checkout() { return *SettlementManager::instance; }
  static int IncomeCents() { return cash::ToCents(DataManager::Income()); }

  static StandInCustomer& Queue() {
    auto& customer = engine::SceneObject::Create("Stand-in").AddComponent<StandInCustomer>();
    Checkout().EnterCashNpcQueList(customer);
    return customer;
  }

  // Hidden, as it is in a basket.
  static ProductItem& MakeProduct(float price, int goodsId = apples) {
    ProductItem& product = *ProductItem::Create(goodsId, Checkout().Register().Object());
    product.Object().SetActive(false);
    product.price = price;
    return product;
  }

  // The last product is told by its address, not its price, so equal prices such as {1, 1} still
  // flag one product as the last. An empty list puts nothing down and flags nothing.
  static void PutDown(const std::vector<float>& prices, int goodsId = apples) {
    for (const float& price : prices)
      Checkout().AddProductsToArea(MakeProduct(price, goodsId), &price == &prices.back());
  }

  // A text on the register's two screens.
  static engine::Text& Shown(std::string_view path) {
    return *playtest::FindShown(path, Checkout().Register().Object())->GetComponent<engine::Text>();
  }
};
