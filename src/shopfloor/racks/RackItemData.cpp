#include "shopfloor/racks/RackItemData.h"

#include "engine/text/Json.h"

using namespace engine;

void RackLayoutData::Describe(JsonFields& json) { json("GoodsID", GoodsID)("Count", Count); }

void RackItemData::Describe(JsonFields& json) {
  json("OnSet", OnSet)("Pos", Pos)("Rot", Rot)("RackGoodsID", RackGoodsID)("RackID", RackID);
  json("RackLayoutDatas", RackLayoutDatas);
}

Quat RackItemData::MyRotation() const { return glm::normalize(Quat(Rot[3], Rot[0], Rot[1], Rot[2])); }

void RackItemData::RecordPosAndRot(Vec3 position, Quat rotation) {
  Pos = {position.x, OnSet ? 0 : position.y, position.z};
  Rot = {rotation.x, rotation.y, rotation.z, rotation.w};
}
