#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class JsonFields;
}
namespace GameTool {
class RecordReach;
}

// One layer, as it is saved.
struct RackLayoutData {
  void Describe(engine::JsonFields& json);
  bool operator==(const RackLayoutData&) const = default;

  int GoodsID = -1;  // -1 when it is empty.
  int Count = 0;
};

// One rack, as it is saved under its own id. The pose is relative to the registry's object.
struct RackItemData {
  static constexpr char noId[] = "null";

  void Describe(engine::JsonFields& json);
  // A layer holds goods that the game sells, and no more of them than a layer takes; any other is taken as empty.
  void KeepInReach(GameTool::RecordReach& reach);

  engine::Vec3 MyPosition() const { return {Pos[0], Pos[1], Pos[2]}; }
  engine::Quat MyRotation() const;
  // Whether play can have left the rack so: turned by a unit rotation, and within the shop's grounds.
  bool HasReachablePose() const;
  // A placed rack stands at height 0, whatever it is given.
  void RecordPosAndRot(engine::Vec3 position, engine::Quat rotation);

  bool OnSet = false;  // It has been placed at least once.
  std::array<float, 3> Pos{};
  std::array<float, 4> Rot{0, 0, 0, 1};
  int RackGoodsID = -1;  // Its row of "ItemCfg".
  std::string RackID = noId;
  std::vector<RackLayoutData> RackLayoutDatas;
};
