/*
 * Builds the wheel's sectors once from a template and fills them from the current pool on each
 * refresh. Sector i shows entry i of the pool, the same index that a spin answers, so the order of
 * the pool must not be changed on the way.
 */
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/managers/OnAnimationCompletedEvent.h"
#include "liveops/wheel/PrizeWheelActivityController.h"
#include "liveops/wheel/UI_PrizeWheel.h"
#include "liveops/wheel/WheelSpinAniController.h"

using namespace engine;

namespace {

struct SectorIcons {
  // Inactive images are included because the spare is hidden at one draw, and leaving it out would
  // shift the indexes. The list is declared before the two references, which are bound from it in
  // that order.
  explicit SectorIcons(const SceneObject& sector)
      : all(sector.GetComponentsInChildren<Image>(Search::IncludeInactive)), spare(*all.at(0)), main(*all.at(1)) {}

  std::vector<Handle<Image>> all;
  Image& spare;  // Peeps out behind the other while the sector has more than one draw left.
  Image& main;
};

}  // namespace

void UI_PrizeWheel::RefreshRewardPool() {
  if (wheelGrids.empty()) WheelRewardGridsInit();
  RefreshWheelRewardData();
}

// The resting places of both icons are read from the template, which no clip moves, so ShowReward
// can put them back later. Each sector's clip and the wheel itself end in RefreshUI.
void UI_PrizeWheel::WheelRewardGridsInit() {
  wheelGridTemplate->SetActive(false);
  const SectorIcons icons(*wheelGridTemplate);
  defaultAddPullItemPos = icons.spare.GetRect().AnchoredPosition();
  defaultOnPullItemPos = icons.main.GetRect().AnchoredPosition();

  for (int i = 0; i < WheelSpinAniController::sectorCount; ++i) {
    SceneObject& sector = wheelGridTemplate->Instantiate(wheelGridTemplate->Parent());
    sector.SetLocalEuler({0, 0, WheelSpinAniController::AngleOf(i)});
    sector.SetName(fmt::format("Wheel_reward_grid_{}", i));
    sector.GetComponent<OnAnimationCompletedEvent>()->onAnimationCompleted.Add(this, &UI_PrizeWheel::RefreshUI);
    wheelGrids.push_back(sector);
  }
  wheelAniController->Initialize({this, &UI_PrizeWheel::RefreshUI}, *wheelRoot);
}

void UI_PrizeWheel::RefreshWheelRewardData() {
  const auto* rewardPool = controller->CurrentRewardPool();
  const size_t entries = rewardPool ? rewardPool->size() : 0;
  if (entries > wheelGrids.size()) UILog("奖池超出转盘可容纳格,2");
  for (size_t i = 0; i < wheelGrids.size(); ++i) {
    // A used-up prize hides its sector but keeps its index, so the others stay where they are.
    // Without a pool there are no entries, and the whole wheel is empty.
    const bool hasPrize = i < entries && (*rewardPool)[i].HasDrawsLeft();
    if (hasPrize) ShowReward(*wheelGrids[i], (*rewardPool)[i]);
    wheelGrids[i]->SetActive(hasPrize);
  }
}

// This also undoes what the sector's clip did to its icon.
void UI_PrizeWheel::ShowReward(const SceneObject& sector, const PrizeWheelRewardData& reward) const {
  const SectorIcons icons(sector);
  // WheelPrize starts at 1, so Cash takes icon 0 and DoubleRack icon 3. A type of 0 wraps to a
  // huge number, fails the size test and leaves the sprite unchanged.
  const size_t kind = static_cast<size_t>(reward.reward_type) - 1;
  for (const Handle<Image> icon : icons.all) {
    if (kind < reward_icons.size()) icon->SetSprite(reward_icons[kind]);
    icon->Object().SetLocalScale(Vec3(1));
  }
  icons.spare.Object().SetActive(reward.reward_times > 1);
  icons.spare.GetRect().SetAnchoredPosition(defaultAddPullItemPos);
  icons.main.SetColor({1, 1, 1, 1});
  icons.main.GetRect().SetAnchoredPosition(defaultOnPullItemPos);
  sector.GetComponentInChildren<Text>(Search::IncludeInactive)->SetText(fmt::format("x{}", reward.reward_count));
}
