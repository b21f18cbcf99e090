/*
 * Works the shop's computer by touch for the rest of the playtest: opens and closes it, fills and
 * pays the cart and buys permits. Rows and cards are found by their id even on pages out of view,
 * and the page, view or filter that shows them is switched on before the tap. Whether a purchase
 * went through is read from the game afterwards, from an emptied cart, an owned card or energy
 * spent.
 */
#include "playtest/player/Computer.h"

#include "engine/scene/RectTransform.h"
#include "foundation/config/ItemData.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "ui/computer/BaseScrollRectPage.h"
#include "ui/computer/CartGrid.h"
#include "ui/computer/GoodsGrid.h"
#include "ui/computer/OfferGrid.h"
#include "ui/computer/UI_Shop.h"
#include "ui/framework/UIManager.h"

namespace playtest {
namespace {

using namespace engine;

bool IsShown(E_UiId screen) { return UIManager::Instance()->SomeUIOnShow(screen); }

void TapUnlessOn(Handle<SceneObject> toggle) {
  if (!toggle->GetComponent<Toggle>()->IsOn()) Tap(toggle);
}

// Null as long as neither screen has an active button, which OpenComputer waits out.
Handle<SceneObject> ComputerButton() {
  for (const E_UiId id : {E_UiId::Counter, E_UiId::ScreenControl}) {
    const auto button = IsShown(id) ? UIManager::Instance()->TryGetUIScript(id)->GetElementRTByID("btn.shop") : nullptr;
    if (button && button->Object().IsActiveInHierarchy()) return button->Object();
  }
  return nullptr;
}

void WaitForRows() {
  const auto pages = Computer().Object().GetComponentsInChildren<BaseScrollRectPage>(Search::IncludeInactive);
  WaitUntil("the computer's pages to be built",
            [&] { return std::ranges::all_of(pages, &BaseScrollRectPage::IsInit); });
}

// Searches inactive rows too, since a row may be hidden by a filter or lie on another page. The
// getter passed as idOf tells which number identifies that kind of row.
template <class Row>
Row& RowOf(int id, int (Row::*idOf)() const) {
  WaitForRows();
  for (const auto& row : Computer().Object().GetComponentsInChildren<Row>(Search::IncludeInactive)) {
    if (((*row).*idOf)() == id) return *row;
  }
  throw Failure(fmt::format("The computer has no row {}", id));
}

Handle<CartGrid> FirstCartRow() {
  return Computer().ChoicesPageByID("goodsCart")->Object().GetComponentInChildren<CartGrid>();
}

std::string TabOfPermits(std::string_view kind) {
  return kind == LicenseKind::goods ? "Goods" : kind == LicenseKind::space ? "Space" : "CounterLT";
}

}  // namespace

UI_Shop& Computer() { return *UIManager::Instance()->TryGetUIScript<UI_Shop>(E_UiId::Shop); }

void OpenComputer(ComputerPage page) {
  WaitForRows();
  if (!IsShown(E_UiId::Shop)) {
    WaitUntil("a button for the computer", [] { return bool(ComputerButton()); });
    Tap(ComputerButton());
    WaitUntil("the computer to open", [] { return IsShown(E_UiId::Shop); });
  }
  // The page's value serves as the index, so ComputerPage must list the pages in the order of the
  // toggles.
  TapUnlessOn(TogglesBelow(Computer().Object(), "页面切换Tog组")[static_cast<size_t>(page)]->Object());
}

void CloseComputer() {
  if (!IsShown(E_UiId::Shop)) return;
  Tap(Computer().GetBtnByName("close")->Object());
  Expect(!IsShown(E_UiId::Shop), "the computer to close");
  if (IsShown(E_UiId::SurpriseReward)) {
    Tap("获取按钮", UIManager::Instance()->TryGetUIScript(E_UiId::SurpriseReward)->Object());
  }
}

// The table's price is for one unit: two cases of 10 at 2.5 and one case of 6 at 1 make 56. A
// discount in the cart is not counted.
float PriceOf(const std::vector<OrderLine>& lines) {
  float price = 0;
  for (const auto [id, cases] : lines) {
    price += ItemData::ReadFloat(id, E_ItemKeyWord::price) *
             static_cast<float>(cases * ItemData::ReadInt(id, E_ItemKeyWord::oneitemcount));
  }
  return price;
}

bool IsOnSale(int itemId) { return RowOf(itemId, &GoodsGrid::GoodsID).IsOnSale(); }

void AddToCart(OrderLine line) {
  OpenComputer(ComputerPage::Goods);
  const Handle<SceneObject> row = RowOf(line.itemId, &GoodsGrid::GoodsID).Object();
  const bool isGoods = ItemData::IsGoods(line.itemId);
  TapUnlessOn(FindShown(isGoods ? "商品" : "家具", Computer().Object()));
  if (isGoods && !row->IsActiveSelf()) TapUnlessOn(FindShown("all", Computer().Object()));
  Expect(row->IsActiveSelf(), fmt::format("item {} to be on sale", line.itemId));

  // The row starts at one case, so three cases take two taps on More.
  for (int cases = 1; cases < line.cases; ++cases) Tap("More", row);
  Tap("加入购物车", row);
}

void WatchDiscountVideo() {
  OpenComputer(ComputerPage::Goods);
  const Handle<GoodsCart> cart = Computer().ChoicesPageByID("goodsCart").As<GoodsCart>();
  const float before = cart->AmountDue();
  Tap("视频折扣.btn", cart->Object());
  // The result of the wait is not used: if no discount arrives within 5 seconds, the cart simply
  // stays at its full price.
  WaitFor([&] { return cart->AmountDue() < before; }, 5);
}

bool PayCart() {
  OpenComputer(ComputerPage::Goods);
  Tap(Computer().GetElementRTByID("page.goodsCart.submitBillBtn")->Object());
  // A paid cart is emptied and a refused one keeps its rows, so a row left over means a refusal. A
  // cart that was empty from the start counts as paid.
  return !FirstCartRow();
}

void EmptyCart() {
  OpenComputer(ComputerPage::Goods);
  while (const auto row = FirstCartRow()) Tap("Less", row->Object());
}

bool Order(const std::vector<OrderLine>& lines, bool withVideo) {
  for (const OrderLine& line : lines) AddToCart(line);
  if (withVideo) WatchDiscountVideo();
  if (PayCart()) return true;
  // Goods left in the cart would otherwise be billed with the next order.
  EmptyCart();
  return false;
}

bool IsOffered(int licenseId) {
  int neededLevel, neededDays;
  if (UnlockData::CheckLicenseState(licenseId, neededLevel, neededDays) != LicenseState::Available) return false;
  const std::string kind = UnlockData::ReadInfo(licenseId, E_ItemKeyWord::type);
  if (kind == LicenseKind::server) return true;
  if (kind == LicenseKind::moneytable && !UnlockData::CheckServerLockByName("CounterLT")) return false;
  // Permits of a kind open one after another: with level 1 reached, only one of level 2 passes.
  return neededLevel > 0 && UnlockData::ReadInt(licenseId, "level") == UnlockData::LevelOnThisTime(kind) + 1;
}

bool BuyLicense(int licenseId) {
  if (!IsOffered(licenseId)) return false;
  // The card is found before its page is opened, because its kind tells which page and tab to
  // open.
  const OfferGrid& card = RowOf(licenseId, &OfferGrid::LID);
  const bool isService = card.Ltype() == LicenseKind::server;
  OpenComputer(isService ? ComputerPage::Services : ComputerPage::Permits);
  if (!isService) TapUnlessOn(FindShown(TabOfPermits(card.Ltype()), FindShown("类别切换Tog组", Computer().Object())));

  const int energyBefore = DataManager::GetCurrentEnergy();
  Tap("BUY", card.Object());
  // The clearing of boxes is paid for, but never owned.
  return card.OnTimeState() == OfferGrid::State::Owned || DataManager::GetCurrentEnergy() < energyBefore;
}

}  // namespace playtest
