#pragma once

#include <string>

#include "foundation/config/SharedEnums.h"
#include "ui/computer/BaseScrollRectPage.h"

namespace engine {
class Toggle;
}

// The page on which stock is picked. It has a row for each item, and shows either the goods, filtered by their type,
// or the furniture; in both views only what the player's permits allow.
class MenuGoods : public BaseScrollRectPage {
 public:
  MenuGoods() : BaseScrollRectPage("click_product", {.seconds = 0.5f, .stagger = 0.1f}) {}
  void Describe(engine::Fields& fields) override;

  // Of the goods view's toggle: off means the furniture.
  void OnItemTypeTog(const engine::Toggle& toggle);
  // A filter's toggle is named "all" or after a type of goods.
  void OnFilterTog(const engine::Toggle& toggle);

  // "first_can_buy_goods", "first_can_buy_rack" and "rack_tog".
  engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view elementID) override;
  // Both answer the add-to-cart button of the first row of that type. The first also pins the list to those rows, until
  // the page is left.
  engine::Handle<engine::RectTransform> SetAndGetGoodsInTutorial(E_GoodsType needGoodsType);
  engine::Handle<engine::RectTransform> SetAndGetRackInTutorial(E_GoodsType needGoodsType) const;

 private:
  enum class View { Goods, Furniture };

  engine::Routine BuildRows() override;
  void OnOpen() override;
  void OnDisable() override { inTutorialState = false; }

  void SwitchTypeShow(std::string needShowType);
  void LightToggle(std::string_view name) const;

  std::string onShowGoodsType = "all";
  View onShowItemType = View::Goods;
  bool inTutorialState = false;
};
