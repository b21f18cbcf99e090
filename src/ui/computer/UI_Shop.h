#pragma once

#include "ui/computer/Toggles.h"
#include "ui/framework/BaseUI.h"

class BaseMenuPage;
class GoodsCart;
class MenuGoods;
class MenuLicense;
class MenuServer;

// The shop computer, on which the player orders stock and buys permits and services. Its toggles show their own pages.
// The day clock stands still while it is open, and closing it brings a gift or an interstitial.
class UI_Shop : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareNormalWindow(E_UiId::Shop, Reported::Yes); }
  void UIInit() override;
  void ShowUI() override;
  void HideUI() override;
  void AddMessageListener() override;

  void CloseThisPage();
  // 0 the goods, 1 the permits, 2 the services.
  void SwitchPage(int index);
  static void SetTimePause(bool needPause);
  // Covers the computer with the offline page while the device has no network.
  void CheckNetworkConnection();

  // "page.PAGE", "page.PAGE.ELEMENT", "tog.NAME" or "btn.close".
  engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view elementID) override;
  // "goods", "license", "server" or "goodsCart".
  engine::Handle<BaseMenuPage> ChoicesPageByID(std::string_view menuPage) const;
  engine::Handle<engine::RectTransform> GetTogByName(std::string_view togName) const;
  engine::Handle<engine::RectTransform> GetBtnByName(std::string_view btnName) const;

 private:
  static constexpr double secondsBetweenSurprises = 30;

  template <class Page>
  engine::Handle<Page> InitPage();
  void SlidePagesIn();

  engine::Handle<MenuGoods> menuGoods;
  engine::Handle<MenuLicense> menuLicense;
  engine::Handle<MenuServer> menuServer;
  engine::Handle<GoodsCart> goodsCart;
  Toggles tog_pageSwitch;
  engine::Handle<engine::RectTransform> pages;
  engine::Vec2 pagesAtRest;
  engine::Handle<engine::SceneObject> b_Back;
  double lastSurpriseReward = -secondsBetweenSurprises;  // Real time.
};
