/*
 * Shows one article with its price and a case counter, and hands the chosen amount to the cart.
 * Init stores the article's data and fills the labels; from then on changes of the count pass
 * through SetBuyCount, which keeps the count label and the total in step. IsOnSale only answers
 * whether the permits allow the article: hiding the row is left to the page.
 */
#include "ui/computer/GoodsGrid.h"

#include "engine/ui/Text.h"
#include "foundation/config/ItemData.h"
#include "foundation/player/UnlockData.h"
#include "ui/computer/GoodsCart.h"
#include "ui/computer/RowParts.h"

using namespace engine;

ENGINE_COMPONENT(GoodsGrid);

namespace {

// In a rack's "ul", which otherwise names the permit that unlocks it.
constexpr int alwaysOnSale = 1;

}  // namespace

void GoodsGrid::Describe(Fields& fields) {
  fields("cart", cart);
  fields("tt_buyCount", tt_buyCount);
  fields("tt_totalPrice", tt_totalPrice);
  fields("typeNode", typeNode);
  fields("AddBuyCount", this, &GoodsGrid::AddBuyCount);
  fields("SubBuyCount", this, &GoodsGrid::SubBuyCount);
  fields("SubmitToCart", this, &GoodsGrid::SubmitToCart);
}

void GoodsGrid::Init(int ID, Asset<Sprite> logo, E_GoodsType goodsType, float value, int oneUnitCount) {
  goodsID = ID;
  whatType = goodsType;
  f_Value = value;
  i_UnitCount = oneUnitCount;

  Object().SetName(Format("item_{0}", ID));
  tt_goodsName = RowParts::Label(Object(), "物品名称");
  // The label is filled through a listener, and SubmitToCart reads the name back from it, so the
  // cart gets the text that is on display at that moment.
  ItemData::AddItemStringListener(ID, {tt_goodsName.Get(), &Text::SetText});
  RowParts::Label(Object(), "售价.txt").SetText(Format("${0:F2}", value));
  RowParts::Label(Object(), "单位数量").SetText(ToText(oneUnitCount));
  RowParts::ShowPicture(Object(), std::move(logo));
  // The type's number serves as the child's index, so the icons under typeNode must keep the order
  // of E_GoodsType.
  RowParts::ShowOnlyChild(*typeNode, static_cast<int>(goodsType));
  // Comes after the price and the unit count are stored, since it works out the total from them.
  SetBuyCount(1);
}

bool GoodsGrid::IsOnSale() const {
  const int needed = ItemData::ReadInt(goodsID, E_ItemKeyWord::ul);
  // For goods "ul" is a level: 3 is on sale once the goods permits have reached level 3 or more.
  // For furniture it is the id of one permit, so 7 asks for permit 7 itself and a higher one
  // doesn't help.
  if (IsGoods(whatType)) return needed <= UnlockData::LevelOnThisTime(LicenseKind::goods);
  return UnlockData::CheckLicenseHasBuy(needed) || needed == alwaysOnSale;
}

Handle<RectTransform> GoodsGrid::AddToCartButton() const {
  return GameTool::FindTheChild(Object(), "加入购物车")->GetRect();
}

void GoodsGrid::SubmitToCart() {
  cart->ReceiveNewItem(goodsID, i_UnitCount, tt_goodsName->GetText(), f_Value, buyCount);
  // Back to one case, so that the next pick starts afresh; the cart has its own count by now.
  SetBuyCount(1);
}

void GoodsGrid::SetBuyCount(int cases) {
  buyCount = cases;
  tt_buyCount->SetText(ToText(cases));
  RefreshTotalPrice();
}

void GoodsGrid::RefreshTotalPrice() {
  // A unit price of 2.50, 12 units in a case and 2 cases make 60.
  const float total = f_Value * static_cast<float>(i_UnitCount) * static_cast<float>(buyCount);
  tt_totalPrice->SetText("$" + RowParts::TotalText(total));
}
