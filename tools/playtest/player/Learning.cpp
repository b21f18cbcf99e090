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

namespace playtest {
namespace {

using namespace engine;
using enum E_TutorialState;

constexpr int potatoChips = 5, produceStand = 48;   // Of "ItemCfg".
constexpr int secondGoods = 1, firstExtension = 8;  // Of "LicenseCfg".
constexpr int lowStock = 8;
constexpr float moneyForStock = 18;
constexpr float readingSeconds = 1.1f;  // A panel has slid in by then.
constexpr float longestStepSeconds = 1200;

// Takes the time that a reader would, and a picture.
void TakeIn() {
  static std::map<E_TutorialState, int> pictures;
  Wait(readingSeconds);
  Shot(fmt::format("tutorial-{:02}-{}", static_cast<int>(TutorialStep()), ++pictures[TutorialStep()]));
}

// What the purchase of this step costs, with enough left over to restock.
float MoneyNeeded() {
  const auto permit = [](int id) { return UnlockData::ReadFloat(id, "price"); };
  switch (TutorialStep()) {
    case 许可证: return permit(secondGoods) + moneyForStock;
    case 购买新货架: return PriceOf({{produceStand}}) + moneyForStock;
    case 商店拓展: return permit(firstExtension);
    default: return 0;
  }
}

bool IsScreenDarkened() {
  const auto mask = ShownScreen(E_UiId::GuideMask);
  return mask && mask->GetComponent<Image>()->IsEnabled();
}

void PressWhereTheHandPoints() {
  TakeIn();
  const std::optional<Vec2> point = Fingertip();
  if (!point) return;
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
  return TutorialStep() == 进入货架购买页 || TutorialStep() == 购买新货架 ? ComputerPage::Goods : ComputerPage::Permits;
}

// The two steps that only their panels guide.
void BuyWhatThePanelNames() {
  OpenComputer(PageOfStep());
  TakeIn();
  if (TutorialStep() == 购买新货架) return AddToCart({produceStand});
  Expect(BuyLicense(firstExtension), "the extension to be on sale");
}

Handle<MyBox> BoxToPutAway() {
  for (const auto& box : LooseBoxes()) {
    if (box->hasCount == 0 || LayerFor(box->GoodsId())) return box;
  }
  return nullptr;
}

bool ShouldOrder() {
  return RackManager::Instance()->AllGoodsCount() < lowStock && GoodsDeliveryManager::Instance()->IsEmpty() &&
         DataManager::GetCurrentMoney() >= PriceOf({{potatoChips}});
}

// The one thing that is most pressing.
void TendShop() {
  CloseComputer();
  AnswerPopups();
  if (!HasControls() && !IsAtCounter()) return;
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
  if (AnswerPopup()) return;
  if (panel && FindShown("Next", panel)) {
    TakeIn();
    Tap("Next", panel);
  } else if (FindShown("视角移动区域/教程小手")) {
    LookAround();
  } else if (FindShown("教程小手（移动")) {
    Stroll();
  } else if (Fingertip() && (canAfford || IsScreenDarkened())) {
    PressWhereTheHandPoints();
  } else if (panel && canAfford && (step == 购买新货架 || step == 商店拓展)) {
    BuyWhatThePanelNames();
  } else if (step == 结束一天 || step == 结账五次 || !canAfford || IsLeftAlone()) {
    TendShop();
  } else if (step >= 许可证 && !WaitFor([] { return Fingertip().has_value(); }, 2) && TutorialStep() == step) {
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
          if (TutorialStep() == current) TakeTurn();
          return TutorialStep() != current;
        },
        longestStepSeconds);
  }
}

}  // namespace playtest
