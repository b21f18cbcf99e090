/*
 * Collects the distinct types of the cards and switches on just the cards of the chosen type.
 */
#include "ui/computer/TabbedOfferPage.h"

#include "engine/ui/widgets/ScrollView.h"
#include "ui/computer/OfferGrid.h"

using namespace engine;

void TabbedOfferPage::NoteTypeOf(const OfferGrid& card) {
  if (std::ranges::count(typeName, card.Ltype()) == 0) typeName.push_back(card.Ltype());
}

void TabbedOfferPage::RefreshItemShowByType() {
  if (!IsInit()) return;
  for (const auto& card : Rows<OfferGrid>()) {
    // An index past the last type, as when no card was noted, hides all cards.
    card->Object().SetActive(onShowType < std::ssize(typeName) && card->Ltype() == typeName[onShowType]);
  }
  scrollRect->SetVerticalNormalizedPosition(1);
  ShowAni();
}
