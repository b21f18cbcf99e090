/*
 * Lists the articles and decides which of their rows are visible. BuildRows makes a row for each
 * article with a known type; after that rows are only switched on and off. The two toggle handlers
 * and OnOpen meet in SwitchTypeShow, which combines the view, the filter and the permits, then
 * scrolls to the top and starts the fade. The tutorial can take over the list through
 * GetElementRTByID, and SwitchTypeShow then does nothing until the page is disabled.
 */
#include "ui/computer/MenuGoods.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "ui/computer/GoodsGrid.h"

using namespace engine;

ENGINE_COMPONENT(MenuGoods);

namespace {

constexpr int rowsPerBatch = 5;
constexpr char everyType[] = "all";
constexpr char goodsToggle[] = "商品";
constexpr char furnitureToggle[] = "家具";

}  // namespace

void MenuGoods::Describe(Fields& fields) {
  fields("OnItemTypeTog", this, &MenuGoods::OnItemTypeTog);
  fields("OnFilterTog", this, &MenuGoods::OnFilterTog);
}

// The rows stay hidden until a filter shows them.
Routine MenuGoods::BuildRows() {
  for (int id = 0; id < ItemData::ItemCount(); ++id) {
    // Adds a frame before ids 5, 10, 15 and so on, besides the one after each row. An article
    // skipped below takes no frame of its own, so a long run of them still gets spread out.
    if (id > 0 && id % rowsPerBatch == 0) co_await NextFrame();
    const E_GoodsType type = ItemData::ReadType(id);
    if (type == E_GoodsType::Null) {
      GameTool::LogError("商品页面：未定义的商品类型");
      continue;
    }
    AddRow().GetComponent<GoodsGrid>()->Init(id, ItemData::LoadIcon(id), type,
                                             ItemData::ReadFloat(id, E_ItemKeyWord::price),
                                             ItemData::ReadInt(id, E_ItemKeyWord::oneitemcount));
    co_await NextFrame();
  }
}

void MenuGoods::OnOpen() {
  // Lit silently, so that OnFilterTog does not run as well. The filter goes back to "all", while
  // the goods or furniture view stays as it was left.
  LightToggle(everyType);
  SwitchTypeShow(everyType);
}

void MenuGoods::OnItemTypeTog(const Toggle& toggle) {
  onShowItemType = toggle.IsOn() ? View::Goods : View::Furniture;
  // The filter is kept over a change of view: it has no effect on furniture, but applies again on
  // return to the goods.
  SwitchTypeShow(onShowGoodsType);
}

void MenuGoods::OnFilterTog(const Toggle& toggle) {
  // A toggle going off is ignored; the one that goes on names the new filter.
  if (toggle.IsOn()) SwitchTypeShow(toggle.Object().Name());
}

// The name is taken by value because OnItemTypeTog passes onShowGoodsType itself, which is
// assigned to below.
void MenuGoods::SwitchTypeShow(std::string needShowType) {
  if (inTutorialState) return;
  onShowGoodsType = std::move(needShowType);
  const auto isWanted = [&](E_GoodsType type) {
    if (onShowItemType == View::Furniture) return !IsGoods(type);
    return IsGoods(type) && (onShowGoodsType == everyType || onShowGoodsType == EnumName(type));
  };
  for (const auto& row : Rows<GoodsGrid>()) row->Object().SetActive(isWanted(row->WhatType()) && row->IsOnSale());
  // The tutorial may have locked scrolling, and this is where it is released.
  scrollRect->vertical = true;
  scrollRect->SetVerticalNormalizedPosition(1);
  // Has to follow the switching of the rows, since the fade passes over hidden ones.
  ShowAni();
}

void MenuGoods::LightToggle(std::string_view name) const {
  GameTool::FindTheChildComponent<Toggle>(Object(), name)->SetOnSilently(true);
}

Handle<RectTransform> MenuGoods::GetElementRTByID(std::string_view elementID) {
  // Asking for this id changes the page: it filters the rows and locks the list. The other two ids
  // only look something up.
  if (elementID == "first_can_buy_goods") return SetAndGetGoodsInTutorial(E_GoodsType::干);
  if (elementID == "first_can_buy_rack") return SetAndGetRackInTutorial(E_GoodsType::果蔬架);
  if (elementID == "rack_tog") return GetElementRTByName(furnitureToggle);
  GameTool::LogError(fmt::format("商品页面：需要获取的UI元素ID无效:【{}】", elementID));
  return nullptr;
}

Handle<RectTransform> MenuGoods::SetAndGetGoodsInTutorial(E_GoodsType needGoodsType) {
  Handle<RectTransform> first;
  for (const auto& row : Rows<GoodsGrid>()) {
    const bool shown = row->WhatType() == needGoodsType && row->IsOnSale();
    row->Object().SetActive(shown);
    // Later matches stay visible too, but the button of the first one is the answer. It stays null
    // if no row of the type is on sale.
    if (shown && !first) first = row->AddToCartButton();
  }
  inTutorialState = true;
  // View and toggle are set to match the rows shown. The toggle is lit silently, as its handler
  // would otherwise run too.
  onShowItemType = IsGoods(needGoodsType) ? View::Goods : View::Furniture;
  LightToggle(IsGoods(needGoodsType) ? goodsToggle : furnitureToggle);
  // Rows have just appeared and vanished, so the list's height must be renewed before it is
  // scrolled to the top and locked there.
  layout::RebuildNow(Object());
  scrollRect->SetVerticalNormalizedPosition(1);
  scrollRect->vertical = false;
  ShowAni();
  return first;
}

// Takes the first row of the type, visible or not, and leaves the list and its scrolling
// untouched.
Handle<RectTransform> MenuGoods::SetAndGetRackInTutorial(E_GoodsType needGoodsType) const {
  for (const auto& row : Rows<GoodsGrid>()) {
    if (row->WhatType() == needGoodsType) return row->AddToCartButton();
  }
  return nullptr;
}
