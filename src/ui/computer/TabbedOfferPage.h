#pragma once

#include <string>

#include "ui/computer/BaseScrollRectPage.h"
#include "ui/computer/Toggles.h"

class OfferGrid;

// A page of cards from "LicenseCfg" that shows one type at a time. Its toggles stand in the order of the types' first
// rows in the table.
class TabbedOfferPage : public BaseScrollRectPage {
 public:
  void RefreshItemShowByType();

 protected:
  explicit TabbedOfferPage(std::string_view uiAction)
      : BaseScrollRectPage(uiAction, {.seconds = 0.8f, .stagger = 0.2f}) {}

  Toggles TypeToggles() const { return TogglesBelow(Object(), "类别切换Tog组"); }
  void NoteTypeOf(const OfferGrid& card);

  int onShowType = 0;  // An index of typeName.

 private:
  std::vector<std::string> typeName;
};
