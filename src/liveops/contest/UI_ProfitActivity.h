#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/motion/Tween.h"
#include "liveops/contest/Avatars.h"
#include "liveops/contest/ProfitActivityData.h"
#include "ui/framework/BaseScrollViewUI.h"

// The contest's ranking: every contestant with the prize of that place, scrolled to the player.
class UI_ProfitActivity : public BaseScrollViewUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::ProfitActivity); }
  void UIInit() override;
  void ShowUI() override;
  void AddMessageListener() override;

  // Fetches the ranking and refreshes every row that there is.
  void OnActivityInfoUpdata();
  static engine::Asset<engine::Sprite> GetAvatarSpritesByName(const std::string& fileName) {
    return Avatars::Load(fileName);
  }

 private:
  void ItemInfoInit(engine::SceneObject& item, int infoIndex) override;
  void UpdateItemInfo(engine::SceneObject& item, int infoIndex) override;

  void OnRowsBuilt();
  void OnHasNewData();
  void LocatePlayerAni();

  engine::Asset<engine::Sprite> img_FakeBg;
  engine::Asset<engine::Sprite> img_PlayerBg;
  std::vector<ProfitActivityPlayerInfo> allPlayerInfo;
  int playerIndex = 0;
  engine::Tween scrolling;
};
