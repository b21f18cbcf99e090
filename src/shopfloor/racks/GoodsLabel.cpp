/*
 * Keeps a price tag in step with one goods id, which SetLabel stores. Price events are filtered by
 * that id, the text is drawn for it, and handling the tag passes it to the price screen, unless
 * the tutorial is still too early for that.
 */
#include "shopfloor/racks/GoodsLabel.h"

#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"
#include "shopfloor/items/ProductItem.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(GoodsLabel);

void GoodsLabel::OnCreate() {
  myType = E_ItemType::价格标签;
  myNameID = "item.setValueLabel";
  BaseItem::OnCreate();
  EventDispatcher::AddListener(E_MessageType::UpdateProductPrice, this, &GoodsLabel::OnUpdateProductPrice);
}

void GoodsLabel::SetLabel(int goodsID, Asset<Sprite> logo) {
  onShowGoodsID = goodsID;
  // Without a logo the old picture stays, while the id and the price still change.
  if (logo) GameTool::FindTheChildComponent<Image>(Object(), "Logo")->SetSprite(std::move(logo));
  ShowPrice();
}

void GoodsLabel::OnUpdateProductPrice(int id, float price) {
  if (id != onShowGoodsID) return;
  // Stored before the redraw, because ShowPrice is not handed the new price but asks
  // ProductItem::SalePrice for it.
  DataManager::SetProductPrice(id, price);
  ShowPrice();
}

void GoodsLabel::ShowPrice() const {
  GameTool::FindTheChildComponent<Text>(Object(), "Text")
      ->SetText(Format("{0:F2}", ProductItem::SalePrice(onShowGoodsID)));
}

void GoodsLabel::OnHandleByPlayer(PBehaviour& player) {
  BaseItem::OnHandleByPlayer(player);
  const TutorialManager& tutorial = *TutorialManager::Instance();
  if (!tutorial.IsBeyondSomeState(E_TutorialState::丢弃盒子)) {
    return EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.现在不可交互");
  }
  UIManager::Instance()->ShowUI(E_UiId::SetValue);
  EventDispatcher::TriggerEvent(E_MessageType::SetValueInfo, onShowGoodsID);
  if (tutorial.CheckInWhatState(E_TutorialState::设置价格标签)) UIManager::Instance()->HideSingleUI(E_UiId::GuideMask);
}
