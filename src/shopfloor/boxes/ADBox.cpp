/*
 * Lays a locked state over an ordinary box by overriding the hooks of MyBox. While it lasts, the
 * box shows the gift's name, keeps its outline lit and answers a press with a video. The player's
 * reward and the porter's pickup both end in BecomeNormalBox, which undoes this once and moves the
 * box from its own save key into BoxManager's list.
 */
#include "shopfloor/boxes/ADBox.h"

#include "engine/render/Outline.h"
#include "foundation/GameTool.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;

ENGINE_COMPONENT(ADBox);

namespace {

constexpr char nameIDForLocalization[] = "item.freeGiftBox";
constexpr Color lockedColor{1, 0.92156863f, 0.015686275f};
constexpr float lockedWidth = 10;
constexpr Color unlockedColor{0, 1, 0};
constexpr float unlockedWidth = 2;

}  // namespace

void ADBox::OnCreate() {
  MyBox::OnCreate();
  Object().SetTag("AD_Box");
}

void ADBox::OnStart() {
  if (!isLocked) return;
  defaultOutLineColor = lockedColor;
  f_defaultOutLineWidth = lockedWidth;
  OutLineInit(nullptr);
  LightUp();
  ToggleColorAlphaLoop(true);
}

void ADBox::LightDown() {
  if (!isLocked) MyBox::LightDown();
}

void ADBox::SetLocalizationData(const std::string& key) {
  nameIDForItem = key;
  MyBox::SetLocalizationData(isLocked ? nameIDForLocalization : key);
}

void ADBox::OnHandleByPlayer(PBehaviour& handler) {
  if (!isLocked) return MyBox::OnHandleByPlayer(handler);
  // The reward comes later, and the porter may have taken the box meanwhile. Handling it as a held
  // box would then unload, bin or throw it.
  GameTool::SdkRewordAD("get_video_box", {this, [this, handler = Handle(handler)] {
                                            BecomeNormalBox();
                                            if (!HasBeTake()) MyBox::OnHandleByPlayer(*handler);
                                          }});
}

void ADBox::BeTakeByRemover(Vec3 handPos) {
  if (isLocked) BoxManager::Instance()->StopAdBoxes();
  BecomeNormalBox();
  MyBox::BeTakeByRemover(handPos);
}

void ADBox::BecomeNormalBox() {
  // With the flag cleared first, the overrides called below take their ordinary branch. The early
  // return keeps a porter's later pickup of this box from wiping the saved id of a newer advert
  // box.
  if (!std::exchange(isLocked, false)) return;
  RemoveAllLocalizationListener();
  SetLocalizationData(nameIDForItem);
  ToggleColorAlphaLoop(false);
  LightDown();
  myLight->color = unlockedColor;
  myLight->width = unlockedWidth;

  GameTool::SetInt(AD_BOX_SAVE_ID_KEY_NAME, noGoods);
  BoxManager::Instance()->UpdateBoxData(*this);
  OnBoxChange2Normal();
  Object().SetTag("Item_Box");
}
