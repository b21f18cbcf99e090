// Every screen in each language and shape, and the shop from fixed points. It fails on a text that does not fit.

#include "engine/assets/AssetFiles.h"
#include "engine/core/Enum.h"
#include "engine/scene/RectTransform.h"
#include "engine/store/Store.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextFaults.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "npc/staff/Npc_Cashier.h"
#include "playtest/player/Computer.h"
#include "playtest/player/Controls.h"
#include "playtest/player/LateShop.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Serving.h"
#include "playtest/player/ShopDay.h"
#include "playtest/player/Shopkeeping.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "playtest/scenarios/Scenario.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/checkout/SettlementManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/racks/GoodsLabel.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"
#include "ui/framework/UIManager.h"

namespace playtest {
namespace {

using namespace engine;

// The late shop with a tidy doorstep, and the cashier's service still to be bought.
void PrepareShopToShow() {
  PrepareLateShop();
  std::vector<CaseData> boxes = DataManager::GetCaseDataList();
  boxes.resize(5);
  DataManager::SaveCaseDataList(boxes);
  store::Delete(Npc_Cashier::WOKER_SAVE_DATA_KEY);
  std::string permits = store::GetString("Licenses");
  const std::string_view cashierService = "&22,True";
  store::SetString("Licenses", permits.erase(permits.find(cashierService), cashierService.size()));
}

// What each shown graphic below `root` takes of the screen, by its object's name.
std::vector<std::pair<std::string, Rect>> ShownRects(const SceneObject& root) {
  std::vector<std::pair<std::string, Rect>> rects;
  for (const Handle<Graphic>& graphic : root.GetComponentsInChildren<Graphic>()) {
    if (!graphic->IsActiveAndEnabled() || graphic->GetColor().a <= 0) continue;
    const auto corners = graphic->GetRect().WorldCorners();
    Rect rect{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& corner : corners) rect = {glm::min(rect.min, Vec2(corner)), glm::max(rect.max, Vec2(corner))};
    rects.emplace_back(graphic->Object().Name(), rect);
  }
  return rects;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Where both are shown, the day banner and the counter's screen lie clear of each other.
void ExpectBannerClearOfCounter() {
  const auto banner = FindShown("秘书提醒Info");
  const auto counter = ShownScreen(E_UiId::Counter);
  if (!banner || !counter) return;
  for (const auto& [bannerPart, bannerRect] : ShownRects(*banner)) {
    for (const auto& [counterPart, counterRect] : ShownRects(*counter)) {
      Expect(!Overlap(bannerRect, counterRect),
             fmt::format("the day banner's {} to lie clear of the counter's {}", bannerPart, counterPart));
    }
  }
}

class Tour {
 public:
  explicit Tour(std::string edition) : edition(std::move(edition)) {}

  // Answers how many different screens it saw.
  size_t Take(bool inChinese) {
    AnswerPopupsAsTheyCome();
    WaitForBoxes();
    VisitSettings(inChinese);
    ShowUnasked(E_UiId::TempHireCashier);
    VisitComputer();
    VisitPriceTag();
    VisitHiring();
    OpenShop();
    View("street", {12.5f, 0, -8}, {4.5f, 2.2f, 0});
    View("door", {8, 0, -1.5f}, {4.5f, 1.1f, 6});
    View("aisle", {4.2f, 0, 2.9f}, {-6, 1, 2.5f});
    VisitCounter();
    VisitCounterAtClosing(inChinese);
    WorkUntilClosing();
    View("night", {12.5f, 0, -8}, {4.5f, 2.2f, 0});
    Tap("下一天.btn");
    Look("settlement", 4);
    ShowTheRest();
    Expect(faults.empty(), fmt::format("every text to fit in {}: {}", edition, fmt::join(faults, "; ")));
    return seen.size();
  }

 private:
  void Look(std::string_view name, float settleSeconds = 1.5f) {
    Wait(settleSeconds);
    Shot(fmt::format("{}-{}", edition, name));
    for (const std::string& fault : FindTextFaults()) faults.insert(fault);
    for (const auto& [id, path] : GameDefine::dicUIPrefabsName) {
      if (ShownScreen(id)) seen.insert(id);
    }
  }

  // Both points are relative to the shop.
  void View(std::string_view name, Vec3 from, Vec3 to) {
    const Vec3 shop = ShopManager::instance->Object().Position();
    WalkTo(shop + from);
    LookAt(shop + to);
    Wait(1);
    WaitForControls();
    Look(name, 0);
  }

  void VisitSettings(bool chooseChinese) {
    WaitForControls();
    Tap("设置.btn");
    if (chooseChinese) Tap("Right.btn");
    Look("settings");
    Tap("返回.btn", ShownScreen(E_UiId::Setting));
  }

  void VisitComputer() {
    constexpr int milk = 14, pizza = 29, freezer = 54, cashierService = 22;
    WaitForControls();
    AddToCart({milk, 2});
    AddToCart({pizza});
    Look("goods");
    AddToCart({freezer});
    Look("racks");
    EmptyCart();
    OpenComputer(ComputerPage::Permits);
    Look("permits", 2.5f);
    OpenComputer(ComputerPage::Services);
    Look("services");
    BuyLicense(cashierService);
    CloseComputer();
  }

  void VisitPriceTag() {
    Use(RackManager::Instance()->GetAllRacks()[7]->Layouts()[0]->Label());
    Look("price");
  }

  void VisitHiring() {
    WaitUntil("a cashier to stand by", [] { return bool(NpcManager::instance->Cashier()); });
    Use(NpcManager::instance->Cashier());
    Look("hiring");
    Tap("close.btn", ShownScreen(E_UiId::HireWorker));
  }

  void VisitCounter() {
    EnterCounter();
    for (std::set<E_PaymentType> paid; paid.size() < 2; paid.insert(TakePayment().payment)) {
      WaitUntil(
          "a customer", [] { return !AnswerPopup() && IsCustomerWaiting(); }, 120);
      Look("counter");
      ScanGoods();
      Look(SettlementManager::instance->OpenPayment() == E_PaymentType::Cash ? "cash" : "card");
    }
  }

  // Closing time comes in the middle of one sale, and the next sale opens under the day banner. English holds a cash
  // sale open and then takes a card, Chinese the other way round, so that each shape sees both at closing time.
  void VisitCounterAtClosing(bool inChinese) {
    using enum SettlementManager::Method;
    constexpr int evening = 19;  // Late enough that a sale can be held open until closing time.
    SettlementManager& checkout = *SettlementManager::instance;
    const TimeManager& clock = *TimeManager::Instance();
    WaitUntil(
        "the evening",
        [&] {
          if (!AnswerPopup() && IsCustomerWaiting()) ServeCustomer();
          return clock.HoursBy24() >= evening;
        },
        900);

    // The customers choose how they pay; the tour has them choose both ways.
    WaitUntil(
        "a customer with another behind",
        [&] { return !AnswerPopup() && IsCustomerWaiting() && checkout.QueueLength() > 1; }, 120);
    checkout.SetSettlementMethod(inChinese ? Card : Cash);
    ScanGoods();
    Expect(!clock.IsNight(), "the payment to open before closing time");
    WaitUntil(
        "closing time",
        [&] {
          ExpectBannerClearOfCounter();
          return clock.IsNight();
        },
        60);
    LookAtCounter("closing-" + PaymentName());
    TakePayment();

    checkout.SetSettlementMethod(inChinese ? Cash : Card);
    WaitUntil(
        "the next customer", [] { return !AnswerPopup() && IsCustomerWaiting(); }, 60);
    LookAtCounter("closing-counter");
    Expect(bool(FindShown("DayOver")), "the day banner once the sale is over");
    ScanGoods();
    LookAtCounter("closing-" + PaymentName());
    TakePayment();
    checkout.SetSettlementMethod(Random);
  }

  static std::string PaymentName() {
    return SettlementManager::instance->OpenPayment() == E_PaymentType::Cash ? "cash" : "card";
  }

  // As it settles, and in the picture.
  void LookAtCounter(std::string_view name) {
    WaitFor(
        [] {
          ExpectBannerClearOfCounter();
          return false;
        },
        1.5f);
    Look(name, 0);
  }

  // Some screens come only on a certain day or after an advertisement, and some have no way in. These alone are shown
  // without a touch. The tutorial's two are its own scenario's to show.
  void ShowTheRest() {
    WaitForControls();
    for (const auto& [id, path] : GameDefine::dicUIPrefabsName) {
      if (seen.contains(id) || id == E_UiId::Tutorial || id == E_UiId::GuideMask) continue;
      if (!assets::Locate(path + ".template.yaml")) continue;
      ShowUnasked(id);
    }
  }

  void ShowUnasked(E_UiId id) {
    UIManager::Instance()->ShowUI(id);
    if (id == E_UiId::TempHireCashier) EventDispatcher::TriggerEvent(E_MessageType::OnSetTempHireWoker, 0);
    if (id == E_UiId::Notice)
      EventDispatcher::TriggerEvent(E_MessageType::SetNoticeInfo, "ui.通知.商店没货了.去进货", Callback<>());
    Look(EnumName(id), 2.5f);
    UIManager::Instance()->HideSingleUI(id);
    for (const E_UiId usual : {E_UiId::HUD, E_UiId::ScreenControl}) UIManager::Instance()->ShowUI(usual);
  }

  std::string edition;
  std::set<E_UiId> seen;
  std::set<std::string> faults;
};

void TakeTours(const Options& options, JsonObject& report) {
  const std::pair<const char*, glm::ivec2> shapes[] = {
      {"16x9", {1280, 720}}, {"20x9", {1600, 720}}, {"4x3", {1024, 768}}};
  for (const auto& [shape, size] : shapes) {
    for (const std::string_view language : {"en", "zh"}) {
      const std::string edition = fmt::format("{}-{}", language, shape);
      RunSettings settings = options.run;
      settings.dataFolder /= edition;
      settings.screenSize = size;
      report["screens"] = InOwnProcess([&] {
        StartGame(settings, PrepareShopToShow);
        return Tour(edition).Take(language == "zh");
      });
    }
  }
}

PLAYTEST_SCENARIO("tour", TakeTours);

}  // namespace
}  // namespace playtest
