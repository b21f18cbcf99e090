/*
 * Fills the item card from a BaseItem and shows or hides its parts to suit.
 */
#include "shopfloor/controls/ItemInfoPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/locale/LocalizationManager.h"
#include "shopfloor/items/BaseItem.h"

using namespace engine;

ENGINE_COMPONENT(ItemInfoPanel);

void ItemInfoPanel::Describe(Fields& fields) {
  fields("infoLogo", infoLogo);
  fields("nameText", nameText);
  fields("countText", countText);
}

void ItemInfoPanel::ShowItemInfo(const BaseItem& item) {
  if (item.ItemName().empty()) return Hide();
  const bool isEmptyBox = item.ItemName() == "Empty";

  // An item named "Empty" keeps its name on the card but shows neither picture nor count.
  infoLogo->SetSprite(item.myLogo);
  Object().Child(0).SetActive(item.myLogo && !isEmptyBox);
  nameText->SetText(item.ItemName());
  countText->SetText(LocalizationManager::Instance()->GetGameString("ui.txt.数量") + std::to_string(item.hasCount));
  countText->Object().SetActive(item.hasCount > 0 && !isEmptyBox);

  Object().SetActive(true);
  // The new texts differ in length from the old ones, so the layout is rebuilt now and not left at
  // the old size.
  layout::RebuildNow(Object());
}
