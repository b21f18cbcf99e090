// Steps 1 to 9: from the welcome to the opening of the shop.

#include "engine/motion/Animation.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "npc/NpcManager.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/clock/TimeManager.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using enum E_TutorialState;
using GameDefine::p_Control;

namespace {

constexpr int firstGoods = 0;
constexpr int firstCustomers = 3;

// What SetTutorialStepBehaviour means to the controls and to the price screen.
constexpr int noHint = -1, lookHint = 0, walkHint = 1, priceHint = 1;

constexpr std::string_view trashCanName = GameDefine::TutorialObjName[1];
constexpr std::string_view signName = GameDefine::TutorialObjName[2];

// These lift the arrow's tip clear of each model.
constexpr float aboveLayer = 0.1f, aboveTrashCan = 0.85f, aboveLabel = -0.2f;

void ShowTip(const std::string& key) { EventDispatcher::TriggerEvent(E_MessageType::ShowTips, key); }

bool RacksAreEmpty() { return !RackManager::Instance()->HasGoodsInShop(); }

// Full or emptied. A prize may have brought other boxes, with goods that the first racks do not take.
Handle<MyBox> FirstCrate() {
  for (const auto& box : BoxManager::Instance()->Boxes()) {
    if (!box->IsDiscarded() && (box->GoodsId() == firstGoods || box->hasCount == 0)) return box;
  }
  return nullptr;
}

}  // namespace

Routine TutorialManager::HandleIntroduction() {
  UIManager::Instance()->HideSingleUI(E_UiId::ScreenControl);
  co_await Until(Beyond(介绍游戏));
}

Routine TutorialManager::HandlePopupGuide() { co_await Until(Beyond(弹窗引导)); }

Routine TutorialManager::HandleCameraControl() {
  UIManager::Instance()->ShowUI(E_UiId::ScreenControl);
  GetUIScript(E_UiId::ScreenControl)->SetTutorialStepBehaviour(lookHint);
  co_await Until(Beyond(视角控制));
  GetUIScript(E_UiId::ScreenControl)->SetTutorialStepBehaviour(noHint);
  UIManager::Instance()->HideSingleUI(E_UiId::ScreenControl);
}

Routine TutorialManager::HandleMovementControl() {
  UIManager::Instance()->ShowUI(E_UiId::ScreenControl);
  GetUIScript(E_UiId::ScreenControl)->SetTutorialStepBehaviour(walkHint);
  co_await Until(Beyond(移动控制));
  GetUIScript(E_UiId::ScreenControl)->SetTutorialStepBehaviour(noHint);
}

Routine TutorialManager::HandleBoxPickup() {
  const Handle<BoxManager> boxes = BoxManager::Instance();
  co_await Until([boxes] { return boxes->HasInit() && !boxes->HasBoxesComing(); });
  if (!FirstCrate()) {
    if (!RacksAreEmpty()) co_return SetTutorialStep(设置价格标签);
    boxes->BoxGenerateByID(firstGoods, false, 0);
  }
  co_await Seconds(0.1);
  ShowTip("tips.引导.拿取箱子");
  co_await Until([boxes] { return !boxes->HasBoxesComing(); });
  const Handle<MyBox> crate = FirstCrate();
  if (!crate) co_return;
  OnFindTheTarget(crate->Object());
  co_await WalkToMarkedBox(false);
  co_await GuideMainFunctionBtn(lookTarget, [this] { return IsBeyondSomeState(拿取盒子) || !lookTarget; });
}

// One layer. If that is full before the box is empty, the driver runs this again.
Routine TutorialManager::HandlePutItem2Rack() {
  const Handle<MyBox> box = p_Control->CarriedBox();
  if (!box) {
    // It went into the trash can with its goods, and step 5 knows how to go on from there.
    currentStep = 拿取盒子;
    co_return;
  }
  const auto findRoom = [racks = RackManager::Instance(), kind = box->CanInRackType(), goods = box->GoodsId()] {
    return racks->GetTheEmptyRackLayoutByType(kind, goods);
  };
  const Handle<RackLayout> layer = findRoom();
  if (!layer) co_return SetTutorialStep(丢弃盒子);

  ShowTip("tips.引导.商品上架");
  arrowOffsetY = aboveLayer;
  OnFindTheTarget(layer->Object());
  DetachArrow();  // A layer takes each child for one of its goods.
  LetPlayerMoveOnTarget(2, Side::MinusZ, 2, false);
  co_await SetCamLook(2.1f, 0.3f, false, {0, 0.25f, 0});
  CloseAllHightLight();
  if (box && !box->IsOPen()) box->SwitchBox();  // The mask would cover the button for that.
  co_await GuideMainFunctionBtn(layer->Object(), [&] {
    return IsBeyondSomeState(摆放货物到货架) || !p_Control->CarriedBox() || !box->IsOPen() || findRoom() != layer;
  });
  co_await Seconds(0.5);
}

Routine TutorialManager::HandleBoxDisposal() {
  ShowTip("tips.引导.丢弃盒子");
  arrowOffsetY = aboveTrashCan;
  co_await WaitFindTheLookObjByName(std::string(trashCanName));
  LetPlayerMoveOnTarget(1.5f, Side::PlusX, 3, true);
  co_await SetCamLook(2.5f, 0.3f, false, {0, 0.6f, 0});  // Its origin is on the ground.
  co_await GuideMainFunctionBtn(lookTarget, Beyond(丢弃盒子));
  co_await Seconds(0.8);
}

Routine TutorialManager::HandlePriceTagSetup() {
  // In a shop that was opened early, customers may take the last goods, and the tag goes with them.
  if (!RacksAreEmpty()) co_await GuidePricing();
  SetTutorialStep(引导开店);
}

Routine TutorialManager::GuidePricing() {
  arrowOffsetY = aboveLabel;
  co_await FindTheLabel();
  const Handle<SceneObject> label = lookTarget;
  DetachArrow();
  LetPlayerMoveOnTarget(2, Side::MinusZ, 1.5f, true);
  co_await SetCamLook(3, 0.1f, false);
  co_await NextFrame();

  const Handle<BaseUI> prices = GetUIScript(E_UiId::SetValue);
  prices->SetTutorialStepBehaviour(priceHint);
  // The price screen can be closed without a price.
  while (!prices->CheckTutorialStep(priceHint) && !RacksAreEmpty()) {
    co_await GuideMainFunctionBtn(label, [] { return IsShown(E_UiId::SetValue) || RacksAreEmpty(); });
    label->GetComponent<Animation>()->Stop();
    co_await While([] { return IsShown(E_UiId::SetValue); });
  }
  prices->SetTutorialStepBehaviour(noHint);
}

Routine TutorialManager::HandleStoreOpeningGuide() {
  const Handle<TimeManager> clock = TimeManager::Instance();
  if (ShopManager::isOpen) SetTutorialStep(引导使用收银台);
  // At night the sign refuses, so a day that ends in the meantime begins the step again.
  while (currentStep == 引导开店) {
    if (clock->IsNight()) {
      clock->NextDay();
      co_await Seconds(0.8);
      co_await While([] { return IsShown(E_UiId::DailyCounter); });
    }
    ShowTip("tips.引导.开店");
    co_await WaitFindTheLookObjByName(std::string(signName));
    LetPlayerMoveOnTarget(1.5f, Side::MinusZ, 1.5f, true);
    co_await SetCamLook(2.5f, 0.3f, false);
    co_await GuideMainFunctionBtn(lookTarget, [=, this] { return IsBeyondSomeState(引导开店) || clock->IsNight(); });
  }
  NpcManager::instance->ForceFastCreateInShopNpc(firstCustomers, true);
}
