#pragma once

#include <gtest/gtest.h>

#include "playtest/player/Controls.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "shopfloor/items/BaseItem.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/player/PMoveAndView.h"
#include "support/Fixtures.h"

// The real game in a bare yard: the player stands at the origin and faces +z, with a wall 4 behind. The first two racks
// and the boxes' spots are well to the left.
namespace yard {

inline void Start(playtest::RunSettings settings = {},
                  const std::function<void()>& prepareSave = playtest::PrepareFreePlay) {
  test::WriteAsset("Scenes/Main_Game_1.scene.yaml", R"(
objects:
  - name: Supermarket.Position
    NavSurface: {}
    children:
      - {name: Ground, layer: CanSetArea, at: [0, -0.5, 0], MeshRenderer: {mesh: {box: [30, 1, 30]}}, BoxCollider: {}}
      - {name: Wall, at: [0, 1.5, -4], BoxCollider: {size: [8, 3, 0.2]}}
  - name: Racks
    RackManager: {defaultFruitRackTF: Produce, defaultDryRackTF: Dry}
    children: [{name: Produce, at: [-8, 0, 6]}, {name: Dry, at: [-11, 0, 6]}, {name: Rack_Spawn_Point, at: [-8, 0, 12]}]
  - name: Box_Spawn_Point
    children: [{at: [-12, 0.6, -9], children: [{name: Beam}]}, {at: [-7, 0.6, -1]}, {at: [-10, 0.6, -1]}]
  - {use: ItemPrefabs/Player/Player}
)");
  settings.dataFolder = test::TempFolder();
  playtest::StartGame(settings, prepareSave);
  playtest::WaitForControls();
}

inline engine::Vec3 Feet() { return playtest::Player().Object().Position(); }

// An item that notes what the player does to it.
class Probe final : public BaseItem {
 public:
  void OnLookMe(PBehaviour& player) override {
    BaseItem::OnLookMe(player);
    ++looks;
  }
  void OnHandleByPlayer(PBehaviour& /*player*/) override { ++taps; }
  void OnLongPressHandleByPlayer(PBehaviour& /*player*/) override { ++longPresses; }

  int looks = 0;
  int taps = 0;
  int longPresses = 0;
};

inline engine::SceneObject& MakeCube(engine::Vec3 place) {
  engine::SceneObject& cube = test::Make("{name: Cube, MeshRenderer: {mesh: {box: 0.6}}, BoxCollider: {}}");
  cube.SetPosition(place);
  return cube;
}

inline Probe& MakeProbe(engine::Vec3 place, E_ItemType type = E_ItemType::Null) {
  auto& probe = MakeCube(place).AddComponent<Probe>();
  probe.SetItemName("Probe");
  probe.SetWhatType(type);
  return probe;
}

}  // namespace yard
