#pragma once

#include "engine/navigation/Navigation.h"
#include "engine/store/Store.h"
#include "foundation/events/EventDispatcher.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"
#include "support/Fixtures.h"

// What the tests in the real shop share.
namespace test {

inline constexpr int apples = 0, bananas = 1, carrots = 2, bread = 3, water = 4;
inline constexpr int produceStand = 48;

inline playtest::RunSettings InTempFolder() { return {.dataFolder = TempFolder()}; }

// After the tutorial. Without a preparation it takes the save as an earlier run left it.
inline void EnterShop(const std::function<void()>& prepareSave = {}) {
  playtest::StartGame(InTempFolder(), [&] {
    if (!engine::store::Has("TUTORIAL_STEP")) playtest::PrepareFreePlay();
    if (prepareSave) prepareSave();
  });
}

// An earlier run on the same save, which is killed when `play` returns.
inline void InEarlierRun(const std::function<void()>& prepareSave, const std::function<void()>& play) {
  TempFolder();
  playtest::InOwnProcess([&] {
    EnterShop(prepareSave);
    play();
    return nullptr;
  });
}

inline RackItem& Rack(int index) { return *RackManager::Instance()->RegisteredRacks().at(index); }

inline bool IsWalkable(engine::Vec3 point) {
  return glm::distance(*engine::navigation::NearestPoint(point), point) < 0.2f;
}

// The keys of the tips raised from now on.
inline std::vector<std::string>& WatchTips() {
  static std::vector<std::string> tips;
  EventDispatcher::AddListener(E_MessageType::ShowTips, [](const std::string& key) { tips.push_back(key); });
  return tips;
}

}  // namespace test
