#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Where the player picks a name and an avatar for the profit contest. Confirming starts the contest.
class UI_SetPlayerInfo : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::SetPlayerName); }
  void UIInit() override;
  void ShowUI() override;

 private:
  void AvatarsBtnInit();
  void OnBtnOk();

  engine::Handle<engine::SceneObject> namePanel;
  engine::Handle<engine::SceneObject> avatarsPanel;
  engine::Handle<engine::SceneObject> avatarsRoot;
  engine::Handle<engine::Text> t_Name;
  engine::Handle<engine::Image> roleLogo;
};
