/*
 * Holds the rows of the cart, keeps their total and turns them into deliveries when the bill is
 * paid. Each change of the rows or of the discount is followed by CalculateValue, which refreshes
 * allPrices, the price label and the empty hint; AmountDue builds on that stored sum. SubmitBill
 * charges first, then queues the cases, and empties the cart at the end. The discount flag, set
 * through the video's callback, lasts until a bill is paid.
 */
#include "ui/computer/GoodsCart.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/computer/CartGrid.h"

using namespace engine;

ENGINE_COMPONENT(GoodsCart);

namespace {

constexpr char discountPulse[] = "DiscountTxtJump";
constexpr float pulseScale = 1.3f;
constexpr float pulseSeconds = 0.5f;

}  // namespace

void GoodsCart::Describe(Fields& fields) {
  fields("tf_Contain", tf_Contain);
  fields("emptyHint", emptyHint);
}

void GoodsCart::Init() {
  // The template stays in the container, inactive, and is not in allItem, so it counts neither as
  // a row nor in the total. Init has to run before the first ReceiveNewItem, which copies it.
  itemPrefabs = tf_Contain->Child(0);
  itemPrefabs->SetActive(false);
  priceCount = GameTool::FindTheChildComponent<Text>(Object(), "总价.txt");
  btn_DiscountBtn = GameTool::FindTheChildComponent<Button>(Object(), "视频折扣.btn");
  btn_DiscountBtn->onClick.Add(this, &GoodsCart::OnBtnWatchADGetDiscount);
  rt_DiscountText = GameTool::FindTheChild(btn_DiscountBtn->Object(), "Discount.Text");
  submitBillBtn = GameTool::FindTheChildComponent<Button>(Object(), "购买.btn");
  submitBillBtn->onClick.Add(this, &GoodsCart::SubmitBill);
  CalculateValue();
}

void GoodsCart::ReceiveNewItem(int goodsID, int unitCount, std::string name, float price, int count) {
  allItem.push_back(itemPrefabs->Instantiate(tf_Contain).GetComponent<CartGrid>());
  // Init also switches the new row on. It must precede CalculateValue, which reads the row's price
  // and counts.
  allItem.back()->Init(*this, {goodsID, unitCount, count, std::move(name), price});
  CalculateValue();
  // Without effect if the offer is already pulsing or a discount is waiting to be used.
  SetDisCountAniShow(true);

  // In a long list the new row would otherwise arrive unseen.
  layout::RebuildNow(*tf_Contain);
  tf_Contain->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(0);
}

void GoodsCart::RemoveOneItem(CartGrid& item) {
  // The row leaves the list before its object is destroyed, so the sum below no longer reads it.
  std::erase(allItem, item);
  item.Object().Destroy();
  if (allItem.empty()) SetDisCountAniShow(false);
  CalculateValue();
}

void GoodsCart::ClearItem() {
  // In this tutorial step the picks stay in the cart, whoever asks for the clearing.
  if (TutorialManager::Instance()->CheckInWhatState(E_TutorialState::开始购买商品)) return;
  while (!allItem.empty()) RemoveOneItem(*allItem.back());
  // RemoveOneItem has already done this for each row; here it also refreshes a cart that was empty
  // from the start.
  CalculateValue();
}

// Sums all rows afresh instead of adjusting the old total, so it can be called at any time after
// Init. Rows of 30 and 10 show $40.00, or $30.00 with the discount, while allPrices stays 40.
void GoodsCart::CalculateValue() {
  allPrices = 0;
  for (const auto& row : allItem) allPrices += row->HowMuch();
  priceCount->SetText(Format(getDiscount ? "<color=green>(25%off)<i>${0:F2}</i></color>" : "${0:F2}", AmountDue()));
  emptyHint->SetActive(allItem.empty());
}

void GoodsCart::SetDisCountAniShow(bool setShow) {
  // Repeated calls would restart the pulse, and a discount already won must not be offered again.
  // Switching off is let through even with the discount set, which GrantDiscount relies on.
  if (setShow == discountAniOnShow || (setShow && getDiscount)) return;
  discountAniOnShow = setShow;
  btn_DiscountBtn->SetInteractable(setShow);
  tween::Kill(discountPulse);
  // A pulse killed halfway leaves the text somewhere between 1 and 1.3 times its size.
  rt_DiscountText->SetLocalScale(Vec3(1));
  if (setShow) tween::ScaleTo(*rt_DiscountText, Vec3(pulseScale), pulseSeconds).BackAndForth().Named(discountPulse);
}

// Nothing is granted here; the discount is set in GrantDiscount, which is handed over as the
// callback.
void GoodsCart::OnBtnWatchADGetDiscount() { GameTool::SdkRewordAD("get_discount", {this, &GoodsCart::GrantDiscount}); }

void GoodsCart::GrantDiscount() {
  getDiscount = true;
  SetDisCountAniShow(false);
  CalculateValue();
}

void GoodsCart::SubmitBill() {
  if (!DataManager::CheckMoneyCanAfford(AmountDue())) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.现金不足");
  }
  // AmountDue depends on getDiscount and on the rows' total, so the charge must come before both
  // are reset below.
  DataManager::AddMoney(-AmountDue(), "product");

  int cases = 0;
  for (const auto& row : allItem) {
    const CartItemInfo order = row->GetCartItemInfo();
    // The queue takes one entry per case: a row of 3 cases makes three calls, whatever the number
    // of units in a case.
    for (int i = 0; i < order.count; ++i) OrderCase(order.ID);
    cases += order.count;
  }
  TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::PurchaseItems, cases);

  // The discount is used up before ClearItem, so the totals worked out while the rows go are at
  // full price.
  getDiscount = false;
  ClearItem();
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.订单确认");
  AudioManager::Instance()->PlayFXAudio("提交订单", {}, 1, 7);
}

void GoodsCart::OrderCase(int goodsID) {
  GoodsDeliveryManager::Instance()->AddGoodsToQueue(goodsID);
  // The type is looked up only when somebody listens. If it can't be read, the case is still
  // queued, but the callback is not run and the error is logged.
  if (!onBuyTypeGoods) return;
  const E_GoodsType type = ItemData::ReadType(goodsID);
  if (type != E_GoodsType::Null) return onBuyTypeGoods(type);
  GameTool::LogError(Format("购物车：有脚本关注了需要购买的商品，但是商品类型读取失败 目标商品ID【{0}】", goodsID));
}

bool GoodsCart::CheckHasGoodsType(const std::vector<E_GoodsType>& needCheckTypes) const {
  return std::ranges::any_of(allItem, [&](const Handle<CartGrid>& row) {
    const CartItemInfo order = row->GetCartItemInfo();
    const E_GoodsType type = ItemData::ReadType(order.ID);
    // Stops at the first row whose type is asked for. A row without a readable type is logged and
    // counts as no match, and the search goes on with the next one.
    if (type != E_GoodsType::Null) return std::ranges::count(needCheckTypes, type) > 0;
    GameTool::LogError(Format("货物物流：因错误终止,意外的商品类型【商品：{0} {1}", order.ID, order.name));
    return false;
  });
}

Handle<RectTransform> GoodsCart::GetElementRTByID(std::string_view elementID) {
  return elementID == "submitBillBtn" ? submitBillBtn->Object().GetRect() : nullptr;
}
