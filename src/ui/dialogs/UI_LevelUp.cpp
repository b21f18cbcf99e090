/*
 * Lists what a new level unlocks, then waits for the window's animation before it schedules an
 * interstitial. OnUpGrade copies the template row once for each unlocked entry, and HideUI
 * destroys the copies, so that the next opening starts with the template alone. JumpToShop hides
 * this window before it opens the services.
 */
#include "ui/dialogs/UI_LevelUp.h"

#include "engine/motion/Animation.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/player/DataManager.h"
#include "foundation/player/UnlockData.h"
#include "liveops/ads/RemoteController.h"
#include "ui/dialogs/OpenServices.h"

using namespace engine;

ENGINE_COMPONENT(UI_LevelUp);

void UI_LevelUp::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("JumpToShop", this, &UI_LevelUp::JumpToShop);
}

void UI_LevelUp::UIInit() {
  itemRoot = FindObject("Content");
  // The template stays hidden; ShowUnlockInfo switches on each copy.
  itemRoot->Child(0).SetActive(false);
  BindButton("ok.btn", {this, &UI_LevelUp::HideThis});
  if (!GetComponent<Animation>()) UILog("没找到动画组件", LogLevel::Error);
  BaseUI::UIInit();
}

void UI_LevelUp::ShowUI() {
  OnUpGrade();
  BaseUI::ShowUI();
  PlayFxAudio("升级");
  // Checked after a short wait, as an animation that has not started yet would pass for one that
  // has ended.
  CallLater("CheckAniPlay", 0.1, &UI_LevelUp::CheckAniPlay);
}

void UI_LevelUp::OnUpGrade() {
  LocalizationManager& texts = *LocalizationManager::Instance();
  const int level = DataManager::GetCurrentLevel();
  Find<Text>("Level.Text")->SetText(std::to_string(level));
  itemRoot->SetActive(false);
  bool hasNewUnlock = false;
  for (int id = 0; id < UnlockData::ItemCount(); ++id) {
    // Only an exact match counts: at level 5, a row that opened at level 4 is not listed.
    if (UnlockData::ReadInt(id, E_ItemKeyWord::ul) != level) continue;
    hasNewUnlock = true;
    ShowUnlockInfo(Format(texts.GetGameString("ui.levelUp.unlocked"), texts.GetItemString(Format("license_{0}", id))));
  }
  if (!hasNewUnlock) ShowUnlockInfo(texts.GetGameString("ui.levelUp.goShop"));
  // The rows are built under a hidden parent and appear together.
  CallLater("ShowItem", 0.3, [this] { itemRoot->SetActive(true); });
}

void UI_LevelUp::ShowUnlockInfo(const std::string& text) {
  SceneObject& row = itemRoot->Child(0).Instantiate(itemRoot);
  row.GetComponentInChildren<Text>()->SetText(text);
  row.SetActive(true);
}

void UI_LevelUp::CheckAniPlay() {
  const auto ani = GetComponent<Animation>();
  // Asks again with no delay for as long as the animation plays. Without an animation, the
  // interstitial is scheduled at once.
  if (ani && ani->IsPlaying()) return CallLater("CheckAniPlay", 0, &UI_LevelUp::CheckAniPlay);
  CallLater("ShowInter", RemoteController::currentControlData.ShowDelaySeconds() + 0.1,
            [] { GameTool::SdkInter("close_upgrade", E_ADPos::关闭商店升级); });
}

void UI_LevelUp::JumpToShop() {
  HideThis();
  OpenServices();
}

void UI_LevelUp::HideUI() {
  BaseUI::HideUI();
  // Starts at 1 to spare the template, without which the next opening would have nothing to copy.
  for (int row = 1; row < itemRoot->ChildCount(); ++row) itemRoot->Child(row).Destroy();
}
