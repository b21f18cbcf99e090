/*
 * Writes the records that a game later loads as its save. Single facts go straight into the store
 * under their keys, while the wheel, the racks and the boxes are saved as the game's own record
 * types. Racks and boxes add to lists that are read back first, so calls add up; the wheel has one
 * record under one key, so a preparation that wants another wheel calls PrepareWheel after
 * PrepareFreePlay.
 */
#include "playtest/player/Saves.h"

#include "engine/assets/Asset.h"
#include "engine/core/WallClock.h"
#include "engine/scene/ObjectReader.h"
#include "engine/store/Store.h"
#include "foundation/player/DataManager.h"
#include "foundation/saves/SavedRecords.h"
#include "liveops/checkin/SevenDayCheckIn.h"
#include "liveops/wheel/PrizeWheelActivityController.h"
#include "shopfloor/racks/RackManager.h"
#include "tutorial/TutorialState.h"

namespace playtest {

void PrepareFreePlay() {
  engine::store::SetInt("TUTORIAL_STEP", static_cast<int>(E_TutorialState::引导完成));
  engine::store::SetString("HAS_FINISH_FEEDBACK", "True");
  // Row 0 is the first goods permit, and row 18 the first counter.
  engine::store::SetString("Licenses", "0;-1;-1;18;&0,True&18,True");
  engine::store::SetInt(SevenDayCheckIn::HAS_CHECK_IN_DAY_KEY, SevenDayCheckIn::daysInSeries);
  // A quit at the moment the save is made leaves no absence to pay for.
  PrepareWheel({.wheel_level = 1, .has_spin_count = 10, .last_quit_time = engine::wallclock::UnixSeconds()});
}

void PrepareWheel(PrizeWheelActivityData record) {
  if (!record.HasAvailableRewardPool()) record.rewardDatas = PrizeWheelActivityController::DefaultRewardPool();
  GameTool::SaveDataObj(record, PrizeWheelActivityController::SAVE_PRIZE_WHEEL_DATA_KEY_NAME);
}

namespace {

// A rack is saved in two places: its record under its own ID, and that ID in the registry's list.
// The number in the ID is the list's length before the push, so with two IDs there already the new
// one is "Prepared_Rack2". The list only grows here, which keeps these IDs apart.
void PrepareRackRecord(RackItemData record, engine::Vec3 position, float yaw) {
  auto ids = GameTool::LoadDataObj<std::vector<std::string>>(RackManager::SAVE_DATA_KEY_NAME);
  ids.push_back(fmt::format("Prepared_Rack{}", ids.size()));
  record.RackID = ids.back();
  record.RecordPosAndRot(position, engine::FromEuler({0, yaw, 0}));
  GameTool::SaveDataObj(record, record.RackID);
  GameTool::SaveDataObj(ids, RackManager::SAVE_DATA_KEY_NAME);
}

}  // namespace

void PrepareRack(int row, engine::Vec3 position, float yaw, const std::vector<RackLayoutData>& layers) {
  PrepareRackRecord({.OnSet = true, .RackGoodsID = row, .RackLayoutDatas = layers}, position, yaw);
}

void PrepareLooseRack(int row, engine::Vec3 position, float yaw) {
  PrepareRackRecord({.OnSet = false, .RackGoodsID = row}, position, yaw);
}

void PrepareStartingRacks(const std::vector<RackLayoutData>& produce, const std::vector<RackLayoutData>& dry) {
  constexpr int produceStand = 48;
  constexpr int shelving = 50;
  const auto scene = engine::assets::ReadDocument("Scenes/Main_Game_1", ".scene.yaml");
  // `left` and `right` refer into the tree under `root`, so both racks are saved before the root
  // is discarded.
  for (engine::SceneObject* root : engine::ObjectReader::Read(scene["objects"].Items())) {
    if (const auto registry = root->GetComponentInChildren<RackManager>()) {
      const engine::SceneObject &left = registry->DefaultFruitRackTF(), &right = registry->DefaultDryRackTF();
      PrepareRack(produceStand, left.LocalPosition(), left.LocalEuler().y, produce);
      PrepareRack(shelving, right.LocalPosition(), right.LocalEuler().y, dry);
    }
    engine::ObjectReader::Discard(*root);
  }
}

void PrepareBox(E_BoxType kind, int goodsId, int count) {
  std::vector<CaseData> boxes = DataManager::GetCaseDataList();
  boxes.push_back({CaseData::BoxTypeOf(kind), goodsId, count});
  DataManager::SaveCaseDataList(boxes);
}

}  // namespace playtest
