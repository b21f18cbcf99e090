#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class BaseItem;
class ItemInfoPanel;
class MQButton;

// The controls under the player's thumbs: the joystick, the area to drag for looking, and the buttons, which come and
// go with what the player looks at and carries.
class UI_ScreenControl final : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;

  void UiInfoInit() override { DeclareNormalWindow(E_UiId::ScreenControl); }
  bool LeavesThePlayerFree() const override { return true; }
  void UIInit() override;
  void ShowUI() override;
  void AddMessageListener() override;

  // "btn.handle", "btn.shop" or "btn.box_switch".
  engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view elementID) override;
  // 0 shows the hint for looking, 1 the hint for walking, and anything else neither.
  bool SetTutorialStepBehaviour(int handleID) override;

 private:
  void OnUpdate() override;

  engine::Routine HandControlsToPlayer();
  engine::Handle<engine::SceneObject> Element(std::string_view name) const;
  void SwitchElement(E_UiId screen, const std::string& name, bool shown);
  void HandleItemLookedStateChange(engine::Handle<BaseItem> item);
  void OnBtnSwitchBox();
  void SellFurniture();

  // The function button

  void BindFunctionButton();
  void ShowFunctionButton(bool shown);
  void SwitchMainFunctionBtnLogo(int id);
  void SetProgress(float fill);
  bool CanLongPress() const;
  void OnClickHandleItemFunctionBtn();
  void OnClickInfoBtn();
  void OnLongPress(float progress);
  void OnLongHandleItemFunctionBtn();

  engine::Handle<MQButton> b_Function;
  engine::Handle<engine::Image> l_Progress;
  engine::Handle<engine::Button> b_Jump;
  engine::Handle<engine::Button> b_BoxSwitch;
  engine::Handle<engine::Button> b_Shop;
  engine::Handle<engine::Button> t_PlaceMode;  // Itself places; its children turn and cancel.
  engine::Handle<ItemInfoPanel> t_Info;

  engine::Handle<BaseItem> onLookItem;
  bool hadBox = false;  // In the last frame.
  bool pressBeganWithBox = false;
  bool pressBeganOnLayer = false;
};
