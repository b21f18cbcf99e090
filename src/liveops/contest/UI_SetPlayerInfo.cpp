/*
 * Gathers a name and an avatar and hands them to the profit contest. UIInit wires the name panel
 * to the shown text and the avatar buttons to the shown image. Those two widgets hold the choice
 * until OnBtnOk reads it back from them.
 */
#include "liveops/contest/UI_SetPlayerInfo.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "liveops/activities/ActivityMgr.h"
#include "liveops/contest/Avatars.h"
#include "liveops/contest/ProfitActivityController.h"
#include "liveops/contest/SelectName_Penel.h"

using namespace engine;

ENGINE_COMPONENT(UI_SetPlayerInfo);

void UI_SetPlayerInfo::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("namePanel", namePanel);
  fields("avatarsPanel", avatarsPanel);
  fields("avatarsRoot", avatarsRoot);
}

void UI_SetPlayerInfo::UIInit() {
  t_Name = Find<Text>("named_txt");
  roleLogo = Find<Image>("role_logo");
  BindButton("all.ok.btn", {this, &UI_SetPlayerInfo::OnBtnOk});
  SelectName_Penel& nameScript = *Object().GetComponentInChildren<SelectName_Penel>(Search::IncludeInactive);
  // Set before the panel is activated, so a name it reports on waking already reaches the text.
  nameScript.onNameChange = {t_Name.Get(), &Text::SetText};
  nameScript.Object().SetActive(true);
  AvatarsBtnInit();
  BaseUI::UIInit();
}

void UI_SetPlayerInfo::AvatarsBtnInit() {
  // Each button's sprite is read once, here; at(1) throws for a button without a second image.
  for (const auto& button : avatarsRoot->GetComponentsInChildren<Button>(Search::IncludeInactive)) {
    // The first image is the button's own.
    const auto avatar = button->Object().GetComponentsInChildren<Image>(Search::IncludeInactive).at(1)->GetSprite();
    button->onClick.Add(this, [this, avatar] { roleLogo->SetSprite(avatar); });
  }
}

void UI_SetPlayerInfo::ShowUI() {
  BaseUI::ShowUI();
  Find<Toggle>("name.tab")->SetOn(true);
  namePanel->SetActive(true);
  avatarsPanel->SetActive(false);
}

void UI_SetPlayerInfo::OnBtnOk() {
  HideThis();
  // If the activity is not found, the choice is dropped.
  if (Handle<ProfitActivityController> contest;
      ActivityMgr::Instance()->TryGetActivity(E_ActivityId::Profit, contest)) {
    contest->SetPlayerInfo(t_Name->GetText(), Avatars::NameOf(roleLogo->GetSprite()));
  }
}
