/*
 * Turns a rack's record to and from JSON and checks what was read. KeepInReach repairs layers one
 * by one, while HasReachablePose only judges the pose and changes nothing.
 */
#include "shopfloor/racks/RackItemData.h"

#include "engine/text/Json.h"
#include "foundation/config/ItemData.h"
#include "foundation/saves/SavedRecords.h"

using namespace engine;

void RackLayoutData::Describe(JsonFields& json) { json("GoodsID", GoodsID)("Count", Count); }

void RackItemData::Describe(JsonFields& json) {
  json("OnSet", OnSet)("Pos", Pos)("Rot", Rot)("RackGoodsID", RackGoodsID)("RackID", RackID);
  json("RackLayoutDatas", RackLayoutDatas);
}

void RackItemData::KeepInReach(GameTool::RecordReach& reach) {
  for (size_t index = 0; index < RackLayoutDatas.size(); ++index) {
    RackLayoutData& layer = RackLayoutDatas[index];
    const bool isGoods = ItemData::IsGoods(layer.GoodsID);
    const int most = isGoods ? ItemData::ReadInt(layer.GoodsID, E_ItemKeyWord::oneitemcount) : 0;
    // If a layer takes 12 of some goods, counts 0 to 12 pass. An id that is not goods passes only
    // as the default layer, -1 with 0.
    if ((isGoods || layer == RackLayoutData{}) && layer.Count >= 0 && layer.Count <= most) continue;
    reach.Damage(fmt::format("layer {}", index), fmt::format("{} of goods {}", layer.Count, layer.GoodsID),
                 "an empty layer");
    layer = {};
  }
}

bool RackItemData::HasReachablePose() const {
  // The shop and the street in front of it lie well within a hundred metres of the registry.
  constexpr float farthest = 100;
  const auto within = [](float value, float most) { return std::abs(value) <= most; };  // Never a NaN.
  // The margin above 1 allows for rounding. Four zeros would pass the range test, but the length
  // test rejects them, as MyRotation could not normalise them.
  return std::ranges::all_of(Pos, [&](float value) { return within(value, farthest); }) &&
         std::ranges::all_of(Rot, [&](float value) { return within(value, 1.001f); }) &&
         glm::length(Quat(Rot[3], Rot[0], Rot[1], Rot[2])) > 0.5f;
}

// Rot keeps w last, while the constructor takes it first.
Quat RackItemData::MyRotation() const { return glm::normalize(Quat(Rot[3], Rot[0], Rot[1], Rot[2])); }

void RackItemData::RecordPosAndRot(Vec3 position, Quat rotation) {
  Pos = {position.x, OnSet ? 0 : position.y, position.z};
  Rot = {rotation.x, rotation.y, rotation.z, rotation.w};
}
