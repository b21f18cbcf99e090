// Steps 12 to 22: ordering stock, and growing the shop.

#include "engine/scene/RectTransform.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/computer/GoodsCart.h"
#include "ui/computer/MenuLicense.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using enum E_TutorialState;

namespace {

// Walks the player through the computer's pages to order goods, buy a permit, a rack and more
// space. A handler typically opens the computer, has the right page shown, points at an element
// and waits for the result. Some handlers set the next step themselves, while others wait for
// Beyond, which turns true when the step is moved on elsewhere or by the callback from
// AdvanceOnPaying. Handlers that leave the computer open hand it over in that state to the next.
constexpr E_UiId shop = E_UiId::Shop;
constexpr char payButton[] = "page.goodsCart.submitBillBtn";
constexpr float rowsFadeSeconds = 0.8f;

// The levels that steps 18 and 22 teach. Whoever bought one early would wait many days for the next.
constexpr int taughtGoodsLevel = 2;
constexpr int taughtSpaceLevel = 1;

const std::vector goodsTypes{E_GoodsType::干, E_GoodsType::果蔬, E_GoodsType::冰鲜, E_GoodsType::冷冻};
const std::vector rackTypes{E_GoodsType::干架, E_GoodsType::果蔬架, E_GoodsType::冰鲜架, E_GoodsType::冷冻架};

template <class Page>
Page& ShopPage() {
  // Inactive objects are searched as well, because a page behind another tab is switched off. The
  // shop screen itself must already exist.
  return *UIManager::Instance()->TryGetUIScript(shop)->Object().GetComponentInChildren<Page>(Search::IncludeInactive);
}

RoutineWait ShopClosed() {
  return While([] { return UIManager::Instance()->SomeUIOnShow(shop); });
}

// The list is captured by reference and must outlive the wait, which the constants above do.
RoutineWait CartHolds(const std::vector<E_GoodsType>& types) {
  return Until([&types] { return ShopPage<GoodsCart>().CheckHasGoodsType(types); });
}

bool CanPayForGoods() {
  const GoodsCart& cart = ShopPage<GoodsCart>();
  // A bill equal to the money can be paid. With 100 in hand and 120 due this is false, even with
  // goods in the cart.
  return cart.CheckHasGoodsType(goodsTypes) && DataManager::GetCurrentMoney() >= cart.AmountDue();
}

}  // namespace

Routine TutorialManager::GuideToPage(std::string page, std::string toggle, E_GuideType guideType) {
  // A page that is already open needs no pointer to its toggle.
  if (!IsElementShown(shop, page)) GuideUIElement(shop, toggle, guideType);
  const auto rows = GetUIElement(shop, page)->GetComponent<BaseScrollRectPage>();
  // Being visible is not enough: the callers go on to point at rows, which the page must have set
  // up first.
  co_await Until([&] { return IsElementShown(shop, page) && rows->IsInit(); });
  co_await NextFrame();
  HideMask();
}

// Listens for a purchase of the wanted kind and ignores others: in step 20, buying goods changes
// nothing and the wait for a rack goes on. Assigning the callback replaces an earlier one.
void TutorialManager::AdvanceOnPaying(bool (*isWanted)(E_GoodsType), E_TutorialState next) {
  ShopPage<GoodsCart>().onBuyTypeGoods = {this, [=, this](E_GoodsType type) {
                                            if (!isWanted(type)) return;
                                            ShopPage<GoodsCart>().onBuyTypeGoods = nullptr;
                                            SetTutorialStep(next);
                                          }};
}

Routine TutorialManager::HandlePurchaseItems() {
  UIManager& screens = *UIManager::Instance();
  AllowCashAgain();
  co_await Guide2Shop(true);
  co_await GuideToPage("page.goods", "tog.货", handAndRectangle);
  screens.HideSingleUI(E_UiId::Tutorial);
  // Gives the rows time to fade in before the mask is aimed at one of them.
  co_await Seconds(rowsFadeSeconds);

  GuideUIElement(shop, "page.goods.first_can_buy_goods", handAndRectangle);
  // This handler goes on through steps 13 and 14 itself, so changing the step here does not end
  // it. The panel is shown again only after the change.
  SetTutorialStep(加入购物车);
  screens.ShowUI(E_UiId::Tutorial);
  co_await CartHolds(goodsTypes);

  SetTutorialStep(完成商品结算);
  screens.HideSingleUI(E_UiId::Tutorial);
  // Set before the pay button is pointed at, so that a quick payment is not missed.
  AdvanceOnPaying(IsGoods, 商品派送);
  while (currentStep == 完成商品结算) {
    // With a bill that cannot be paid, the player must be able to change it or leave.
    const bool canPay = CanPayForGoods();
    GuideUIElement(shop, payButton, canPay ? handAndRectangle : E_GuideType::Hand);
    // Wakes when the step has passed or the answer flips. With 100 in hand and 120 due only the
    // hand is shown; taking out goods worth 40 leaves 80 due, and the loop aims again with the
    // rectangle.
    co_await Until([&] { return IsBeyondSomeState(完成商品结算) || CanPayForGoods() != canPay; });
  }

  GuideUIElement(shop, "btn.close", handAndCircle);
  // The next step points at a button on the HUD, so the computer has to be closed first.
  co_await ShopClosed();
}

// With no delivery pending it goes from step 15 directly to 17, passing over the end of the day as
// well.
Routine TutorialManager::HandleItemDelivery() {
  // The order may have come in an earlier run that did not save the step.
  if (GoodsDeliveryManager::Instance()->IsEmpty()) co_return SetTutorialStep(结账五次);
  GuideUIElement(E_UiId::HUD, "btn.speed_san", E_GuideType::Hand);
  co_await Until(Beyond(商品派送));
  HideMask();
  co_await ShopClosed();
}

Routine TutorialManager::HandleEndOfDay() {
  // Takes the mark off whatever is still marked, and puts none in its place.
  OnFindTheTarget(nullptr);
  co_await Until(Beyond(结束一天));
}

Routine TutorialManager::HandleFiveCheckouts() { co_await Until(Beyond(结账五次)); }

Routine TutorialManager::HandleBuyLicense() {
  if (UnlockData::LevelOnThisTime(LicenseKind::goods) >= taughtGoodsLevel) co_return SetTutorialStep(进入货架购买页);
  // Runs beside the wait below, because the player may find and buy the permit alone while the
  // guide is still at an earlier screen.
  const RoutineHandle guide = StartRoutine(GuideToGoodsPermit());
  co_await Until(Beyond(许可证));
  guide.Stop();
  // The guide may have been stopped with its mask still up.
  HideMask();
  co_await ShopClosed();
  co_await Seconds(1);
}

Routine TutorialManager::GuideToGoodsPermit() {
  co_await Guide2Shop(false);
  co_await GuideToPage("page.license", "tog.许可证", E_GuideType::Hand);
  // There may be nothing to buy yet. This can wait for long, and is cut short when
  // HandleBuyLicense stops the routine.
  co_await Until([] { return bool(ShopPage<MenuLicense>().GetTheFirstCanBuyBtnRT()); });
  GuideUIElement(shop, "page.license.first_can_buy_btn", E_GuideType::Hand);
}

Routine TutorialManager::HandleEnterRackPage() {
  co_await Guide2Shop(false);
  co_await GuideToPage("page.goods", "tog.货", handAndRectangle);
  co_await Seconds(rowsFadeSeconds);
  GuideUIElement(shop, "page.goods.rack_tog", handAndRectangle);
  // The step changes only when a rack is really on view, not when the toggle is merely pointed at.
  co_await Until([this] { return IsElementShown(shop, "page.goods.first_can_buy_rack"); });
  SetTutorialStep(购买新货架);
}

Routine TutorialManager::HandleBuyNewRack() {
  // Step 19 leaves the computer open, so this starts directly with the cart.
  co_await CartHolds(rackTypes);
  GuideUIElement(shop, payButton, E_GuideType::Hand);
  AdvanceOnPaying(IsRack, 进入商店拓展购买页);
  co_await Until(Beyond(购买新货架));
  GuideUIElement(shop, "btn.close", E_GuideType::Hand);
  co_await ShopClosed();
}

Routine TutorialManager::HandleEnterShopSpaceExpendPage() {
  co_await Guide2Shop(false);
  co_await GuideToPage("page.license", "tog.许可证", handAndRectangle);
  co_await Seconds(0.1);
  constexpr char spaceToggle[] = "page.license.space_tog";
  GuideUIElement(shop, spaceToggle, handAndRectangle);
  const auto licenseToggle = GetUIElement(shop, spaceToggle)->GetComponent<Toggle>();
  // Passes immediately if the space permits are already selected.
  co_await Until([licenseToggle] { return licenseToggle->IsOn(); });
  SetTutorialStep(商店拓展);
}

Routine TutorialManager::HandleShopSpaceExpend() {
  // Space bought earlier completes the step without another purchase.
  if (UnlockData::LevelOnThisTime(LicenseKind::space) >= taughtSpaceLevel) co_return SetTutorialStep(引导完成);
  co_await Until(Beyond(商店拓展));
}
