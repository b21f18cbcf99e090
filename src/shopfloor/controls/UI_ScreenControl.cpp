// What the controls show. The presses of the function button are in UI_ScreenControlFunction.cpp.

#include "shopfloor/controls/UI_ScreenControl.h"

#include "engine/text/Parse.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Joystick.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/managers/GameManager.h"
#include "shopfloor/building/ShopManager.h"
#include "shopfloor/controls/ItemInfoPanel.h"
#include "shopfloor/controls/MQButton.h"
#include "shopfloor/controls/UIViewInput.h"
#include "shopfloor/items/BaseItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/player/PMoveAndView.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;
using GameDefine::p_Control;

ENGINE_COMPONENT(UI_ScreenControl);

namespace {

constexpr int useIcon = 0;
constexpr int throwIcon = 1;
constexpr float quarterTurn = 90;

// Tells when the gazed item offers nothing to do, which hides the function button but not the
// item's card. In state 手拿容器 that holds for 运营标志 and 容器, in state 空手 for 垃圾桶. Every other pairing
// returns false.
bool IsUseless(E_ItemType item, E_PlayerState state) {
  if (state == E_PlayerState::手拿容器) return item == E_ItemType::运营标志 || item == E_ItemType::容器;
  return state == E_PlayerState::空手 && item == E_ItemType::垃圾桶;
}

}  // namespace

// UIInit uses b_Jump, b_BoxSwitch, b_Shop and t_PlaceMode without a test, so these must be filled
// in before it runs.
void UI_ScreenControl::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("b_Function", b_Function);
  fields("l_Progress", l_Progress);
  fields("b_Jump", b_Jump);
  fields("b_BoxSwitch", b_BoxSwitch);
  fields("b_Shop", b_Shop);
  fields("t_PlaceMode", t_PlaceMode);
  fields("t_Info", t_Info);
}

void UI_ScreenControl::UIInit() {
  BaseUI::UIInit();
  BindFunctionButton();
  // The player may not exist yet when this is bound. The handlers look up p_Control at the moment
  // of the press and do not keep it from here.
  b_Jump->onClick.Add([] { p_Control->Jump(); });
  b_BoxSwitch->onClick.Add(this, &UI_ScreenControl::OnBtnSwitchBox);
  b_Shop->onClick.Add([] { UIManager::Instance()->ShowUI(E_UiId::Shop); });
  t_PlaceMode->onClick.Add([] { p_Control->PlaceItem(); });
  BindButton("左.btn", [] { p_Control->SetPlaceRotate(-quarterTurn); });
  BindButton("右.btn", [] { p_Control->SetPlaceRotate(quarterTurn); });
  BindButton("取消.btn", [] { p_Control->CancelPlace(); });
  // Opens the question only. The sale itself waits for the button bound below.
  BindButton("卖出.btn", {this, [this] { FindObject("卖出面板")->SetActive(true); }});
  BindButton("卖出OK.btn", {this, &UI_ScreenControl::SellFurniture});
  // Run as a routine because the player can appear later than this screen, and the rest of the
  // setup need not wait.
  CoroutineController::Instance()->StartRoutine(HandControlsToPlayer());
}

Routine UI_ScreenControl::HandControlsToPlayer() {
  if (!p_Control) co_await Until([] { return bool(p_Control); });
  // Inactive objects are included so that the joystick and the look area are found even while they
  // are switched off. The look area is dereferenced at once, so it has to exist.
  p_Control->GetComponent<PMoveAndView>()->Init(Object().GetComponentInChildren<Joystick>(Search::IncludeInactive),
                                                *Object().GetComponentInChildren<UIViewInput>(Search::IncludeInactive));
}

void UI_ScreenControl::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::PlaceItemStateSwitch, this, [this](bool placing) {
    if (GameManager::Instance()->OnTheGame()) t_PlaceMode->Object().SetActive(placing);
  });
  EventDispatcher::AddListener(E_MessageType::OnItemGazedStateChange, this,
                               &UI_ScreenControl::HandleItemLookedStateChange);
  EventDispatcher::AddListener(E_MessageType::OnGazingItemRefresh, this, [this](const BaseItem& item) {
    // A refresh can concern an item other than the gazed one, and that must not take over the
    // card.
    if (onLookItem == item) t_Info->ShowItemInfo(item);
  });
  EventDispatcher::AddListener(E_MessageType::OnSwitchUIElementEnable, this, &UI_ScreenControl::SwitchElement);
  // By the time that this text changes its language, the items' names have changed theirs.
  LocalizationManager::Instance()->AddGameStringListener("ui.txt.数量", {this, [this](const std::string&) {
                                                                           if (onLookItem)
                                                                             t_Info->ShowItemInfo(*onLookItem);
                                                                         }});
}

void UI_ScreenControl::ShowUI() {
  BaseUI::ShowUI();
  Object().Child(0).SetActive(true);
  t_Info->Hide();
  // Starts from an empty card and a hidden button, then applies the gaze of this moment, as the
  // last known one may be out of date. In state 收银 the handler leaves the button alone, so it
  // stays hidden as set here.
  ShowFunctionButton(false);
  if (p_Control) HandleItemLookedStateChange(p_Control->OnLookItem());
}

void UI_ScreenControl::OnUpdate() {
  if (!hasInit || !p_Control) return;
  // Checked in each frame, so the button appears as soon as the tutorial passes this step, without
  // an event for it.
  b_Shop->Object().SetActive(TutorialManager::Instance()->IsBeyondSomeState(E_TutorialState::结账两次));

  // A box can leave the hands while the gaze stays as it is, and the button must not go on offering to throw it.
  const bool hasBox = bool(p_Control->CarriedBox());
  // Reacts only to the change from a box to none. The exchange also records the new state, so the
  // update is made once and not in each frame after it.
  if (std::exchange(hadBox, hasBox) && !hasBox) HandleItemLookedStateChange(p_Control->OnLookItem());
}

// Settles the card and the function button from the gazed item and the player's state. A null item
// means that nothing is gazed at. It is also called without a change of gaze, by ShowUI and
// OnUpdate, so it must give the same result when repeated.
void UI_ScreenControl::HandleItemLookedStateChange(Handle<BaseItem> item) {
  if (!p_Control) return;
  const E_PlayerState state = p_Control->CurrentState();
  // Returns before onLookItem is touched, so the item remembered from before serving is kept.
  if (state == E_PlayerState::收银) return t_Info->Hide();

  onLookItem = item;
  if (item) {
    t_Info->ShowItemInfo(*item);
    SwitchMainFunctionBtnLogo(useIcon);
    return ShowFunctionButton(!IsUseless(item->WhatType(), state));
  }
  t_Info->Hide();
  // With nothing in view, a box in the hands can still be thrown, but the button for it waits
  // until the tutorial is past 丢弃盒子. Empty hands hide the button, and in other states it stays as
  // it was.
  if (state == E_PlayerState::手拿容器) {
    SwitchMainFunctionBtnLogo(throwIcon);
    ShowFunctionButton(TutorialManager::Instance()->IsBeyondSomeState(E_TutorialState::丢弃盒子));
  } else if (state == E_PlayerState::空手) {
    ShowFunctionButton(false);
  }
}

// The one table of element names, shared by SwitchElement and GetElementRTByID. A name added here
// works at once in the messages and in IDs such as "btn.shop".
Handle<SceneObject> UI_ScreenControl::Element(std::string_view name) const {
  if (name == "handle") return b_Function->Object();
  if (name == "shop") return b_Shop->Object();
  if (name == "box_switch") return b_BoxSwitch->Object();
  return nullptr;
}

void UI_ScreenControl::SwitchElement(E_UiId screen, const std::string& name, bool shown) {
  // The message goes out for elements of any screen, so both the name and the screen must match.
  // The "days_info" that the checkout switches is not in the table and is passed over.
  if (const auto element = Element(name); element && screen == uiId) element->SetActive(shown);
}

Handle<RectTransform> UI_ScreenControl::GetElementRTByID(std::string_view elementID) {
  const std::vector<std::string> parts = Split(elementID, '.');
  // Only a malformed ID is logged. A well-formed one with an unknown name, such as "btn.help",
  // gives null quietly.
  if (parts.size() < 2 || parts[0] != "btn") {
    GameTool::LogError(fmt::format("Shop UI: 需要获取的元素ID不匹配=>{}", elementID));
    return nullptr;
  }
  const Handle<SceneObject> element = Element(parts[1]);
  return element ? element->GetRect() : nullptr;
}

bool UI_ScreenControl::SetTutorialStepBehaviour(int handleID) {
  // 0 shows the hand for looking around and 1 the hand for moving. Any other number hides both,
  // which is how a hint is taken away.
  FindObject("视角移动区域")->FindChild("教程小手")->SetActive(handleID == 0);
  FindObject("Left_Joystick")->FindChild("教程小手（移动")->SetActive(handleID == 1);
  return true;
}

void UI_ScreenControl::OnBtnSwitchBox() {
  p_Control->SwitchBox();
  PlayFxAudio("打开纸箱");
}

// No rack can be sold yet, so this pays nothing and the template keeps its buttons switched off.
void UI_ScreenControl::SellFurniture() {
  // The question is closed first, then placing is cancelled, and StorageDestroy is called last.
  FindObject("卖出面板")->SetActive(false);
  p_Control->CancelPlace();
  ShopManager::StorageDestroy();
}
