#pragma once

#include "engine/scene/Component.h"
#include "tutorial/TutorialState.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The panel of one step. It has any of these parts: a popup whose button moves the tutorial on, a tip box that slides
// in from the right, and a badge with the energy that the step pays.
class NormalTutorialMenu : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  E_TutorialState ShowInTutorialState() const { return showInTutorialState; }
  bool NeedHideOnShopMenu() const { return needHideOnShopMenu; }
  bool TipsOnHide() const { return tipsOnHide; }

  void ShowTheTips();
  void HideTheTips();
  void OnBtnCloseTheMenu();
  // The screen lets go of it. If the step is done, the badge flies to the HUD.
  void OnUiHide();

 protected:
  void OnCreate() override;
  void EnterNextStep() const;

 private:
  void OpenPopup() const;
  void FillBadge() const;

  float aniTime = 1;
  E_TutorialState showInTutorialState = E_TutorialState::Null;
  E_TutorialState enterTutorialState = E_TutorialState::Null;
  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Image> flickerImage;
  engine::Handle<engine::SceneObject> menuRoot;
  engine::Handle<engine::RectTransform> theTipsRoot;
  engine::Handle<engine::Button> backBtn;
  bool needHideOnShopMenu = false;
  engine::Handle<engine::RectTransform> sanLogoRt;

  bool tipsOnHide = true;
};
