/*
 * Reads the delivery queue twice a second while enabled, and shows the time to the next package,
 * its price in energy and how many are waiting. SetShowHide slides the panel in or out. Enabling
 * it starts the polling and, if it is unfolded, the ten-second timer that folds it. The two
 * buttons charge energy or play an ad, and both end in ActiveNewGoodsArrive. Initialized has to
 * run first, as it finds the parts that the rest writes to.
 */
#include "ui/hud/GoodsDeliveryInfo.h"

#include "engine/scene/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"

using namespace engine;

ENGINE_COMPONENT(GoodsDeliveryInfo);

namespace {

constexpr float expandedX = 70;
constexpr float collapsedX = -150;
constexpr float offScreenX = -500;
constexpr double secondsExpanded = 10;
constexpr int secondsForOneEnergy = 15;

}  // namespace

void GoodsDeliveryInfo::Describe(Fields& fields) {
  fields("OnTab", this, &GoodsDeliveryInfo::OnTab);
  fields("OnBtnGetNewGoodsArriveNowByEnergy", this, &GoodsDeliveryInfo::OnBtnGetNewGoodsArriveNowByEnergy);
  fields("OnBtnGetNewGoodsArriveNowByVideo", this, &GoodsDeliveryInfo::OnBtnGetNewGoodsArriveNowByVideo);
}

void GoodsDeliveryInfo::Initialized() {
  tog_SimpleMode = GameTool::FindTheChildComponent<Toggle>(Object(), "更多.tog");
  t_TimeCount = GameTool::FindTheChildComponent<Text>(Object(), "NextTime.text");
  t_NeedSanCount = GameTool::FindTheChildComponent<Text>(Object(), "SanNeedCount.text");
  t_MoreGoodsCount = GameTool::FindTheChildComponent<Text>(Object(), "更多.text");
  Object().SetActive(false);
  hasInit = true;
}

void GoodsDeliveryInfo::OnEnable() {
  if (!hasInit) return;
  CallRepeatedly("RefreshGoodsDeliveryInfo", 0, 0.5, &GoodsDeliveryInfo::RefreshGoodsDeliveryInfo);
  SetGoodsDeliveryInfoSimpleMode(tog_SimpleMode->IsOn(), true);
  // Set after the call above, which cancels any pending timer of this name.
  if (!tog_SimpleMode->IsOn()) CallLater("DelaySetSimpleMode", secondsExpanded, &GoodsDeliveryInfo::DelaySetSimpleMode);
}

void GoodsDeliveryInfo::RefreshGoodsDeliveryInfo() {
  const GoodsDeliveryManager& queue = *GoodsDeliveryManager::Instance();
  tog_SimpleMode->Object().SetActive(!queue.IsEmpty());
  if (queue.IsEmpty()) return SetShowHide(false);

  const int restTime = queue.NextGoodsArriveTimeBySeconds();
  // One energy for each 15 seconds begun, and never zero: 14 seconds cost 1, 15 cost 2 and 44 cost
  // 3.
  needSanCount = restTime / secondsForOneEnergy + 1;
  t_TimeCount->SetText(Format("{0:D2}:{1:D2}", restTime / 60, restTime % 60));
  t_NeedSanCount->SetText(std::to_string(needSanCount));
  // A single package reads "1", while four read "+3", the ones behind the next.
  t_MoreGoodsCount->SetText(queue.Count() == 1 ? "1" : Format("+{0}", queue.Count() - 1));
}

void GoodsDeliveryInfo::SetShowHide(bool show) {
  // Repeated calls do not restart a slide. A panel on its way out counts as hidden, so it can
  // still be called back.
  if (show == (Object().IsActiveSelf() && !leaving)) return;
  leaving = !show;
  if (show) {
    // A new order comes in unfolded, with its buttons in reach, unless the player has folded the panel away.
    Object().SetActive(false);
    // Set while the object is off, because OnEnable reads the toggle to choose the layout and
    // whether to start the folding timer.
    tog_SimpleMode->SetOnSilently(foldedByHand);
    Object().SetActive(true);
    SlideTo(foldedByHand ? collapsedX : expandedX);
  } else {
    SlideTo(offScreenX).OnComplete(this, [this] { Object().SetActive(false); });
  }
}

void GoodsDeliveryInfo::SetGoodsDeliveryInfoSimpleMode(bool simple, bool resetState) {
  // Folding now would replace the slide that takes the panel off the screen.
  if (leaving) return;
  // Also cancels the timer when the player unfolds the panel, which then stays open.
  CancelCalls("DelaySetSimpleMode");
  tog_SimpleMode->SetOnSilently(simple);
  if (!resetState) SlideTo(simple ? collapsedX : expandedX);
  for (const auto& child : Object().Children()) child->SetActive(!simple || child == tog_SimpleMode->Object());
}

void GoodsDeliveryInfo::OnTab(bool simple) {
  // Only the player's own tap is remembered. A fold by the timer leaves this alone, so the next
  // order still comes in unfolded.
  foldedByHand = simple;
  SetGoodsDeliveryInfoSimpleMode(simple, false);
}

Tween GoodsDeliveryInfo::SlideTo(float x) {
  const bool inwards = x == expandedX;
  // Ends the slide before, so that two never pull at the same x.
  tween::Kill(Object());
  return tween::MoveAnchoredTo(*Object().GetRect(), tween::Axis::X, x, inwards ? 1.5f : 0.8f)
      .Eased(inwards ? Ease::OutQuart : Ease::InQuart);
}

void GoodsDeliveryInfo::OnBtnGetNewGoodsArriveNowByEnergy() {
  // Checked before anything is charged, so no energy goes on a delivery that cannot come now.
  if (!GoodsDeliveryManager::Instance()->CanArriveNow()) return;
  if (!DataManager::CheckEnergyCanAfford(needSanCount)) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.体力不足");
  }
  DataManager::AddEnergy(-needSanCount, "server_goods_delivery");
  ActiveNewGoodsArrive();
}

void GoodsDeliveryInfo::OnBtnGetNewGoodsArriveNowByVideo() {
  if (!GoodsDeliveryManager::Instance()->CanArriveNow()) return;
  GameTool::SdkRewordAD("add_speed", {this, &GoodsDeliveryInfo::ActiveNewGoodsArrive});
}

void GoodsDeliveryInfo::ActiveNewGoodsArrive() {
  GoodsDeliveryManager::Instance()->SubmitNewGoodsArrive();
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.货物到达");
}
