/*
 * Shows a promotion on the shop's billboard, either as a full picture or as an icon on a tinted
 * ground. GamePushCtrl raises one of two events at each turn, and the matching setter switches the
 * same two images over. Taps go back to GamePushCtrl, which knows the promotion on show.
 */
#include "liveops/ads/AdPanelItem.h"

#include "engine/ui/Image.h"
#include "foundation/GameTool.h"
#include "liveops/ads/GamePushCtrl.h"

using namespace engine;

ENGINE_COMPONENT(AdPanelItem);

namespace {

const Color behindAnIcon{0.8f, 0.9f, 1, 1};

}  // namespace

void AdPanelItem::OnCreate() {
  canvas = GameTool::FindTheChild(Object(), "ad_show_canvas");
  gameShowRawImage = GameTool::FindTheChildComponent<Image>(*canvas, "game_show");
  iconRawImage = GameTool::FindTheChildComponent<Image>(*canvas, "icon");
  // Hidden until the first picture arrives; both setters switch it on.
  canvas->SetActive(false);
  SetItemName("AD");
  GamePushCtrl::Instance()->OnShowAD2Icon.Add(this, &AdPanelItem::SetShowIconAD);
  GamePushCtrl::Instance()->OnShowAD2Pic.Add(this, &AdPanelItem::SetShowImageAD);
}

void AdPanelItem::OnDestroy() {
  // The controller may already be gone when the scene is torn down, so it is tested first.
  if (const auto promotions = GamePushCtrl::Instance()) {
    promotions->OnShowAD2Icon.RemoveAllOf(*this);
    promotions->OnShowAD2Pic.RemoveAllOf(*this);
  }
  BaseTouchItem::OnDestroy();
}

void AdPanelItem::SetShowIconAD(const Asset<Sprite>& image) {
  if (!image) return;
  canvas->SetActive(true);
  // A full picture from an earlier turn would otherwise stay behind the icon.
  gameShowRawImage->SetSprite(nullptr);
  gameShowRawImage->SetColor(behindAnIcon);
  iconRawImage->Object().SetActive(true);
  iconRawImage->SetSprite(image);
}

void AdPanelItem::SetShowImageAD(const Asset<Sprite>& image) {
  if (!image) return;
  canvas->SetActive(true);
  gameShowRawImage->SetSprite(image);
  // White undoes the tint that an icon's turn leaves on this shared image.
  gameShowRawImage->SetColor({1, 1, 1, 1});
  iconRawImage->Object().SetActive(false);
}

void AdPanelItem::ReportClick(std::string_view logLine) const {
  ItemLog(logLine);
  GamePushCtrl::Instance()->CrossAction(Vemlo::CrossActionType::Click);
}
