/*
 * Plays the tutorial one turn at a time: a turn looks at what is on show, does what is most
 * pressing and returns, and turns repeat until the step has changed. Popups go first, then the
 * tutorial's panels and hands, then a purchase that it names. When money is short, or the tutorial
 * waits for customers and leads nowhere, the turn goes to tending the shop, which earns the money.
 * No plan is carried between turns; the step, the money and the screens are read from the game.
 */
#include "playtest/player/Learning.h"

#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Joystick.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Serving.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Touch.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/computer/GoodsCart.h"
#include "ui/computer/UI_Shop.h"

namespace playtest {
namespace {

using namespace engine;
using enum E_TutorialState;

constexpr int water = 4, potatoChips = 5, produceStand = 48;  // Of "ItemCfg".
constexpr int secondGoods = 1, firstExtension = 8;            // Of "LicenseCfg".
constexpr int lowStock = 8;
constexpr float moneyForStock = 18;
constexpr float readingSeconds = 1.1f;  // A panel has slid in by then.
constexpr float longestStepSeconds = 1200;

// Takes the time that a reader would, and a picture.
void TakeIn() {
  static std::map<E_TutorialState, int> pictures;
  Wait(readingSeconds);
  // The count goes by step: the third picture of step 5 is tutorial-05-3.
  Shot(fmt::format("tutorial-{:02}-{}", static_cast<int>(TutorialStep()), ++pictures[TutorialStep()]));
}

// What the purchase of this step costs, with enough left over to restock.
float MoneyNeeded() {
  const auto permit = [](int id) { return UnlockData::ReadFloat(id, "price"); };
  switch (TutorialStep()) {
    case 完成商品结算: return PriceOf({{water}});
    case 许可证: return permit(secondGoods) + moneyForStock;
    case 购买新货架: return PriceOf({{produceStand}}) + moneyForStock;
    case 商店拓展: return permit(firstExtension);
    default: return 0;
  }
}

// The mask can be on show with its image switched off, which does not count. While it is dark, the
// hand is followed even without the money for the step.
bool IsScreenDarkened() {
  const auto mask = ShownScreen(E_UiId::GuideMask);
  return mask && mask->GetComponent<Image>()->IsEnabled();
}

void PressWhereTheHandPoints() {
  TakeIn();
  const std::optional<Vec2> point = Fingertip();
  if (!point) return;
  // The finger stays down until it goes out of scope, so this is a short tap except while
  // stocking, where it is held until the hand goes.
  const Finger finger(*point);
  if (TutorialStep() == 摆放货物到货架) WaitUntil("the box to be empty", [] { return !Fingertip(); });
}

void LookAround() {
  TakeIn();
  const Vec2 middle = platform::ScreenSize() / 2;
  Drag(middle, middle + Vec2(60, 0), 1.2f);
}

void Stroll() {
  TakeIn();
  const Joystick& joystick = *ObjectOf(Control::Joystick).GetComponent<Joystick>();
  Finger thumb(joystick.PointOf({}));
  thumb.MoveTo(joystick.PointOf({0, 0.6f}));
  Wait(1);
}

ComputerPage PageOfStep() {
  return TutorialStep() == 许可证 || TutorialStep() > 购买新货架 ? ComputerPage::Permits : ComputerPage::Goods;
}

// Such a step has no hand to follow, or one on a cart that would not do.
bool MustChoose() {
  const E_TutorialState step = TutorialStep();
  if (step != 完成商品结算 && step != 购买新货架) return step == 商店拓展;
  const auto cart = Computer().ChoicesPageByID("goodsCart").As<GoodsCart>();
  return !cart->CheckHasGoodsType({step == 购买新货架 ? E_GoodsType::果蔬架 : E_GoodsType::干}) ||
         cart->AmountDue() > DataManager::GetCurrentMoney();
}

void BuyWhatThePanelNames() {
  OpenComputer(PageOfStep());
  TakeIn();
  if (TutorialStep() == 商店拓展) return Expect(BuyLicense(firstExtension), "the extension to be on sale");
  // Opening the computer and taking in the page let time pass, so the step is read anew; where the
  // tutorial has ended or the screen has gone dark, the cart is left alone.
  if (TutorialStep() == 引导完成 || IsScreenDarkened()) return;
  // Rows left from before would be paid for too and could push the sum over the money.
  EmptyCart();
  AddToCart({TutorialStep() == 购买新货架 ? produceStand : water});
}

Handle<MyBox> BoxToPutAway() {
  for (const auto& box : LooseBoxes()) {
    // An empty box needs no layer. A filled one without a layer for its goods is passed over, or
    // it would be carried with nowhere to put it.
    if (box->hasCount == 0 || LayerFor(box->GoodsId())) return box;
  }
  return nullptr;
}

bool ShouldOrder() {
  // This early, the computer has a button only at the counter of a shop that has run dry.
  if (TutorialStep() < 开始购买商品 && !(IsAtCounter() && FindShown("商店.btn", ShownScreen(E_UiId::Counter))))
    return false;
  // Nothing is ordered while a delivery is still there, or turn after turn would order again
  // before the racks filled.
  return RackManager::Instance()->AllGoodsCount() < lowStock && GoodsDeliveryManager::Instance()->IsEmpty() &&
         DataManager::GetCurrentMoney() >= PriceOf({{potatoChips}});
}

// The one thing that is most pressing.
void TendShop() {
  CloseComputer();
  AnswerPopups();
  // At the counter the controls of the floor may be away, and yet a customer can be served.
  if (!HasControls() && !IsAtCounter()) return;
  // What is in the hands is dealt with before another box is picked up or the counter entered.
  if (Player().HeldFixture()) {
    Tap(Control::CancelPlace);
  } else if (Player().CarriedBox()) {
    PutAwayCarriedBox();
  } else if (IsAtCounter() && IsCustomerWaiting()) {
    ServeCustomer();
  } else if (const auto box = BoxToPutAway()) {
    LeaveCounter();
    TryPickUp(box);
  } else if (ShouldOrder()) {
    Order({{potatoChips}});
  } else if (IsDayOver()) {
    LeaveCounter();
    StartNextDay();
  } else if (!TimeManager::Instance()->IsNight() && !ShopManager::isOpen) {
    LeaveCounter();
    OpenShop();
  } else {
    if (!SettlementManager::instance->HasCashier()) EnterCounter();
    Wait(0.2f);
  }
}

// The first customers are waited for at the counter, unless the tutorial leaves the way out open.
bool IsLeftAlone() {
  // For steps other than the two at the counter this holds at once, so they never count as left
  // alone. In those two, three seconds must pass with no hand and with the way out free.
  const auto isLed = [] {
    const bool awaitsCustomers = TutorialStep() == 引导使用收银台 || TutorialStep() == 结账两次;
    return !awaitsCustomers || Fingertip() || !(HasControls() || FindShown("退出收银.btn"));
  };
  return !WaitFor(isLed, 3);
}

void TakeTurn() {
  const E_TutorialState step = TutorialStep();
  const bool canAfford = DataManager::GetCurrentMoney() >= MoneyNeeded();
  const auto panel = ShownScreen(E_UiId::Tutorial);
  const bool isAboutTheCounter = step == 引导使用收银台 || step == 结账两次;
  // An answered popup may have changed the step or the screens, so the turn ends and the next one
  // looks again.
  if (AnswerPopup()) return;
  if (isAboutTheCounter && ShownScreen(E_UiId::Shop)) {
    // Left open after an order, it covers the goods and the keys that the hand leads to.
    CloseComputer();
  } else if (panel && FindShown("Next", panel)) {
    TakeIn();
    Tap("Next", panel);
  } else if (FindShown("视角移动区域/教程小手")) {
    LookAround();
  } else if (FindShown("教程小手（移动")) {
    Stroll();
  } else if (canAfford && !IsScreenDarkened() && MustChoose()) {
    BuyWhatThePanelNames();
  } else if (Fingertip() && (canAfford || IsScreenDarkened())) {
    PressWhereTheHandPoints();
  } else if (step == 结束一天 || step == 结账五次 || !canAfford || IsLeftAlone()) {
    TendShop();
  } else if ((step == 完成商品结算 || step >= 许可证) && !WaitFor([] { return Fingertip().has_value(); }, 2) &&
             TutorialStep() == step) {
    // The hand waits for the computer to be closed, or on a page that was left.
    ShownScreen(E_UiId::Shop) ? CloseComputer() : OpenComputer(PageOfStep());
  }
}

}  // namespace

E_TutorialState TutorialStep() { return TutorialManager::Instance()->TutorialStep(); }

std::optional<Vec2> Fingertip() {
  const auto mask = ShownScreen(E_UiId::GuideMask);
  const auto finger = mask ? FindShown("Finger", mask) : nullptr;
  return finger ? std::optional(Vec2(finger->Parent()->Position())) : std::nullopt;
}

void FollowTutorialUntil(E_TutorialState step) {
  AnswerPopupsAsTheyCome();
  while (TutorialStep() < step) {
    const E_TutorialState current = TutorialStep();
    WaitUntil(
        fmt::format("the end of tutorial step {}", static_cast<int>(current)),
        [current] {
          // The step may have moved on between two looks, and then no turn is taken for the old
          // one. Each step gets its own 1200 seconds.
          if (TutorialStep() == current) TakeTurn();
          return TutorialStep() != current;
        },
        longestStepSeconds);
  }
}

}  // namespace playtest
