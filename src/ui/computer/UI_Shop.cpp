/*
 * Runs the shop computer's window: it sets up four pages, slides them in on opening and finds its
 * elements by text ID. UIInit has to run before the window is shown, since it fills the page
 * handles, the toggles and the resting position that the other methods read. ShowUI and HideUI are
 * a pair, the first stopping the clock and the second starting it again. Pages are switched by
 * turning on a toggle, so the toggles also tell which page is open.
 */
#include "ui/computer/UI_Shop.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Parse.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PBehaviour.h"
#include "ui/computer/GoodsCart.h"
#include "ui/computer/MenuGoods.h"
#include "ui/computer/MenuLicense.h"
#include "ui/computer/MenuServer.h"
#include "ui/computer/UI_NoNetwork.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_Shop);

namespace {

constexpr float slideFrom = 10000;
constexpr float slideSeconds = 0.8f;

}  // namespace

void UI_Shop::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("b_Back", b_Back);
}

// Searches inactive objects too, so a page that is switched off in the scene is still found and
// initialised. The page must exist, as it is used without a test.
template <class Page>
Handle<Page> UI_Shop::InitPage() {
  const auto page = Object().GetComponentInChildren<Page>(Search::IncludeInactive);
  page->Init();
  return page;
}

void UI_Shop::UIInit() {
  BaseUI::UIInit();
  menuGoods = InitPage<MenuGoods>();
  menuLicense = InitPage<MenuLicense>();
  menuServer = InitPage<MenuServer>();
  goodsCart = InitPage<GoodsCart>();
  // The parent of the goods page is what slides.
  pages = menuGoods->Object().Parent()->GetRect();
  // Read once, before any slide has moved the pages. Read during a slide, it would make a halfway
  // point the target of the next one.
  pagesAtRest = pages->AnchoredPosition();
  b_Back->GetComponent<Button>()->onClick.Add(this, &UI_Shop::CloseThisPage);
  tog_pageSwitch = TogglesBelow(Object(), "页面切换Tog组");
  SwitchPage(0);
}

void UI_Shop::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::SwitchShopPage, this, &UI_Shop::SwitchPage);
}

void UI_Shop::ShowUI() {
  UIManager::Instance()->HideSingleUI(E_UiId::ScreenControl);
  SlidePagesIn();
  SetTimePause(true);
  BaseUI::ShowUI();
}

void UI_Shop::SlidePagesIn() {
  // Ends a slide left over from an earlier opening, which would otherwise go on moving the same
  // object.
  tween::Kill(*pages);
  pages->SetAnchoredPosition({slideFrom, pagesAtRest.y});
  tween::MoveAnchoredTo(*pages, tween::Axis::X, pagesAtRest.x, slideSeconds).Eased(Ease::OutQuart);
}

void UI_Shop::HideUI() {
  SetTimePause(false);
  BaseUI::HideUI();
  // The clock is already running again here; only the gift or the interstitial is left out when
  // the window or the manager is not initialised.
  if (!hasInit || !UIManager::Instance()->HasInit()) return;
  // The stored time starts at -30, so a first closing at 10 s gives 40 and brings the gift. A
  // closing at 25 s gives 15 and brings the interstitial; one at 41 s gives 31 and brings the gift
  // again.
  if (time::RealNow() - lastSurpriseReward > secondsBetweenSurprises) {
    lastSurpriseReward = time::RealNow();
    UIManager::Instance()->ShowUI(E_UiId::SurpriseReward);
  } else {
    GameTool::SdkInter(EnumName(uiId), E_ADPos::关闭商店页面);
  }
}

void UI_Shop::CloseThisPage() {
  UIManager::Instance()->ReturnBeforeUI(E_UiId::Shop);
  // The back stack may have been cleared meanwhile, and the walking controls have no way out of the counter.
  const auto player = GameDefine::p_Control;
  if (player && player->CurrentState() == E_PlayerState::收银) UIManager::Instance()->ShowUI(E_UiId::Counter);
}

void UI_Shop::SwitchPage(int index) {
  // The index may come from an event, so one without a toggle is ignored.
  if (index >= 0 && index < std::ssize(tog_pageSwitch)) tog_pageSwitch[index]->SetOn(true);
}

void UI_Shop::SetTimePause(bool needPause) {
  if (const auto clock = TimeManager::Instance()) clock->SetPause(needPause);
}

void UI_Shop::CheckNetworkConnection() {
  UIManager& screens = *UIManager::Instance();
  if (platform::IsNetworkReachable()) return screens.HideSingleUI(E_UiId::ShopNetworkError);

  const auto fakeShop = screens.TryGetUIScript<UI_NoNetwork>(E_UiId::ShopNetworkError);
  // While the offline page is already up, repeated calls end here and leave its toggles alone.
  if (!fakeShop || screens.SomeUIOnShow(E_UiId::ShopNetworkError)) return;
  screens.ShowUI(E_UiId::ShopNetworkError);
  // Passes on the name of the toggle that is lit here, so that the offline page shows the same
  // tab. With none lit, it keeps its own.
  const auto lit = std::ranges::find_if(tog_pageSwitch, &Toggle::IsOn);
  if (lit != tog_pageSwitch.end()) fakeShop->SwitchPage((*lit)->Object().Name());
}

Handle<RectTransform> UI_Shop::GetElementRTByID(std::string_view elementID) {
  const std::vector<std::string> parts = Split(elementID, '.');
  // An ID without a dot gets an empty kind and ends in the error below. "page.goods.X" splits into
  // three parts, and the goods page itself looks up X.
  const std::string kind = parts.size() > 1 ? parts[0] : "";
  if (kind == "tog") return GetTogByName(parts[1]);
  if (kind == "btn") return GetBtnByName(parts[1]);
  if (kind == "page") {
    const auto page = ChoicesPageByID(parts[1]);
    if (!page) return nullptr;
    return parts.size() > 2 ? page->GetElementRTByID(parts[2]) : page->Object().GetRect();
  }
  GameTool::LogError(fmt::format("Shop UI: 需要获取的元素ID不匹配=>{}", elementID));
  return nullptr;
}

Handle<BaseMenuPage> UI_Shop::ChoicesPageByID(std::string_view menuPage) const {
  if (menuPage == "goods") return menuGoods;
  if (menuPage == "license") return menuLicense;
  if (menuPage == "server") return menuServer;
  if (menuPage == "goodsCart") return goodsCart;
  return nullptr;
}

Handle<RectTransform> UI_Shop::GetTogByName(std::string_view togName) const {
  return RectOfToggle(tog_pageSwitch, togName);
}

Handle<RectTransform> UI_Shop::GetBtnByName(std::string_view btnName) const {
  return btnName == "close" ? b_Back->GetRect() : nullptr;
}
