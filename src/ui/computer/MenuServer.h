#pragma once

#include "ui/computer/TabbedOfferPage.h"

// The page that sells the services: the staff, the counters' upgrades and the clearing of empty boxes.
class MenuServer : public TabbedOfferPage {
 public:
  MenuServer() : TabbedOfferPage("click_server") {}
  void Describe(engine::Fields& fields) override;

  // Shows the type whose toggle is on.
  void SwitchType();

 private:
  engine::Routine BuildRows() override;
  void OnOpen() override;
  engine::Routine RefreshItemState();

  bool hasFadedIn = false;
};
