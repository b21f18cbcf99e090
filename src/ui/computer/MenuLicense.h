#pragma once

#include "ui/computer/TabbedOfferPage.h"

struct InfoData;

// The page that sells the permits: ranges of goods, floor space and, once their service is bought, better counters.
class MenuLicense : public TabbedOfferPage {
 public:
  MenuLicense() : TabbedOfferPage("click_license") {}
  void Describe(engine::Fields& fields) override;

  void OnTypeToggleSwitch(const engine::Toggle& toggle);
  // The permits of that type, or with none all of them.
  void RefreshItemState(std::string_view type = "");

  // "first_can_buy_btn" and "space_tog".
  engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view elementID) override;
  // Whatever its type, and so perhaps hidden.
  engine::Handle<engine::RectTransform> GetTheFirstCanBuyBtnRT() const;
  engine::Handle<engine::RectTransform> GetTogByName(std::string_view togName) const;

 private:
  void OnCreate() override;
  engine::Routine BuildRows() override;
  void OnOpen() override;

  void OnUpgradeLicense(int /*level*/, const std::string& type) { RefreshItemState(type); }
  void OnShopLevelUpgrade(const InfoData& /*change*/) { RefreshItemState(); }
  void SetSomeFunctionTogEnable();
};
