/*
 * Trades a video for a random delivery and then rests. GiveGift puts the goods into the delivery
 * queue like any order and starts sleepTimeCount, which the other parts read: presses are ignored,
 * CycleDisplay shows no model, and OnUpdate writes the countdown over the label. The count starts
 * at -1 and falls below 0 again when a rest is over.
 */
#include "shopfloor/boxes/FreeGiftBox.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animation.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "liveops/ads/RemoteController.h"
#include "shopfloor/boxes/GoodsDeliveryManager.h"

using namespace engine;

ENGINE_COMPONENT(FreeGiftBox);

void FreeGiftBox::Describe(Fields& fields) {
  BaseItem::Describe(fields);
  fields("allNeedShowModel", allNeedShowModel);
}

void FreeGiftBox::OnCreate() {
  myType = E_ItemType::礼物箱子;
  defaultOutLineColor = {0, 0, 1};
  RegisterLocalization2Name("item.freeGiftBox");
  if (GameTool::TryFindTheChildComponent(Object(), "label.txt", labelName)) {
    GetLocalizationAndListener("item.freeGiftBox.label", {this, [this](const std::string& text) {
                                                            // Kept as well as shown, because the countdown
                                                            // overwrites the label and OnUpdate needs this text
                                                            // to restore it.
                                                            defaultLabelName = text;
                                                            labelName->SetText(text);
                                                          }});
  }
  OutLineInit(nullptr);
}

void FreeGiftBox::OnStart() {
  // CycleDisplay takes the index modulo the number of models, so an empty list must not get there.
  if (!allNeedShowModel.empty()) StartRoutine(CycleDisplay());
}

Routine FreeGiftBox::CycleDisplay() {
  constexpr float secondsForEach = 5;
  for (size_t onShowIndex = 0;; co_await Seconds(secondsForEach)) {
    for (const auto& model : allNeedShowModel) model->SetActive(false);
    // `continue` still runs the wait in the loop's header, so a resting box looks again every 5
    // seconds. The index stands still meanwhile, and the display resumes with the next model.
    if (IsResting()) continue;
    SceneObject& shown = *allNeedShowModel[onShowIndex++ % allNeedShowModel.size()];
    shown.SetActive(true);
    aniHasPlay = false;
    onShowAni = shown.GetComponent<Animation>();
    if (onShowAni) onShowAni->Play();
  }
}

void FreeGiftBox::LightUp() {
  // The flag is set only if there is an animation to play; LightDown clears it for the next gaze.
  if (onShowAni && !std::exchange(aniHasPlay, true)) onShowAni->Play();
  BaseItem::LightUp();
}

void FreeGiftBox::LightDown() {
  aniHasPlay = false;
  BaseItem::LightDown();
}

void FreeGiftBox::OnHandleByPlayer(PBehaviour& /*player*/) {
  if (!IsResting()) GameTool::SdkRewordAD("get_free_box_item", {this, &FreeGiftBox::GiveGift});
}

void FreeGiftBox::GiveGift() {
  const std::vector<int>& goods = ItemData::GetValidGoodsIDs();
  if (goods.empty()) return GameTool::LogError("没有可用的有效商品类型");
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.获取物品");
  GoodsDeliveryManager::Instance()->AddGoodsToQueue(random::Pick(goods));
  // Minutes to seconds: an interval of 5 gives 300. The early return above starts no rest, so the
  // player can try again.
  sleepTimeCount = static_cast<float>(RemoteController::currentControlData.free_product_interval) * 60;
}

void FreeGiftBox::OnUpdate() {
  if (sleepTimeCount < 0) return;
  sleepTimeCount -= time::Delta();
  if (!labelName) return;
  // The cap keeps the conversion within int's range, however long the configured interval is. At
  // 200.7 seconds left the label reads "3:20"; in the frame that passes below 0 it gets its own
  // text back.
  const int seconds = static_cast<int>(std::min(sleepTimeCount, 1e9f));
  labelName->SetText(sleepTimeCount < 0 ? defaultLabelName : fmt::format("{}:{}", seconds / 60, seconds % 60));
}
