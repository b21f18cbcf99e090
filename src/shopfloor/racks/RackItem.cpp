/*
 * Takes a rack through its life: restores its pose and goods, keeps a loose one on free floor, and
 * lets it be lifted, dropped and placed. InitForRackItemData must come first, since it fills
 * myData and collects the layers. From then on the layers hold the live goods, and SaveData copies
 * them and the pose back into myData before it writes the record. SwitchPlaceMode handles both the
 * drop and the first placing, with FloorSpot choosing where a loose rack may lie.
 */
#include "shopfloor/racks/RackItem.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Format.h"
#include "foundation/GameTool.h"
#include "foundation/config/ItemData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/locale/LocalizationManager.h"
#include "foundation/saves/SavedRecords.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/FloorSpot.h"
#include "shopfloor/racks/RackGoods.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"

using namespace engine;
using enum BaseMovableItem::MovableItemState;

ENGINE_COMPONENT(RackItem);

void RackItem::InitForRackItemData(RackItemData loadData, RackManager& manager, bool isLoad) {
  myData = std::move(loadData);
  if (myData.OnSet) {
    Object().SetLocalPosition(myData.MyPosition() * Vec3(1, 0, 1));
    Object().SetLocalEuler({0, ToEuler(myData.MyRotation()).y, 0});
    StandInPlace();
  } else {
    LieLoose(manager.DefaultNewRackTF());
  }
  myLogo = ItemData::LoadIcon(myData.RackGoodsID);
  InitAllLayout();
  LocalizedInitialize();
  if (!myData.OnSet) {
    // Comes after the logo is loaded and the name listener is registered, since RackGoodsInit
    // copies both; a later name reaches it through SetName.
    rackGoods = Object().AddComponent<RackGoods>();
    rackGoods->RackGoodsInit(*this);
  }
  ReportRackInfo(isLoad ? "load" : "init");
  manager.SaveSingleRackData(*this);
  SaveData();
}

void RackItem::LieLoose(const SceneObject& spawnPoint) {
  constexpr float farthestFromSpawn = 20;
  constexpr float lowest = -0.1f;  // A body at rest sinks a little into the floor.
  Object().SetLocalPose(myData.MyPosition(), myData.MyRotation(), Vec3(1));
  const Vec3 position = Object().Position();
  if (const float distance = glm::distance(position, spawnPoint.Position());
      distance > farthestFromSpawn || position.y < lowest) {
    GameTool::LogWarning(Object().Name(), fmt::format("货架超出距离：[({:.2f}, {:.2f}, {:.2f})] distance: {}",
                                                      position.x, position.y, position.z, distance));
    Object().SetPose(spawnPoint.Position(), spawnPoint.Rotation());
  }
  // Its body cannot tip over, and it lies where it came to rest, not above it: a drop would move it at every start.
  Object().SetLocalPose(Object().LocalPosition() * Vec3(1, 0, 1), FromEuler({0, Object().LocalEuler().y, 0}), Vec3(1));
  // No save yet: the layers are not collected at this point, and SaveData rebuilds the saved layer
  // list from them, so the goods in myData would be lost before InitAllLayout could read them.
  SwitchPlaceMode(未放置, false, false);
}

std::optional<Vec3> RackItem::FreeFloorNear(const std::vector<Handle<RackItem>>& others) const {
  constexpr float reach = 30;  // The whole shop, from anywhere in it.
  // The search starts on the parent's level, not at the rack's own height, because a rack being
  // dropped or still falling may be above the floor.
  Vec3 onFloor = Object().Position();
  onFloor.y = Object().Parent()->Position().y;
  return FloorSpot(*this, others).NearestFree(onFloor, Object().Euler().y, reach);
}

bool RackItem::LieDownClearOf(const std::vector<Handle<RackItem>>& others) {
  const auto spot = FreeFloorNear(others);
  if (!spot) {
    GameTool::LogWarning(Object().Name(), "has no free floor to lie on, and stays where it is");
    return false;
  }
  if (*spot != Object().Position()) {
    Object().SetPosition(*spot);
    SaveData();
  }
  return true;
}

// A push by a person or a fall after a drop is kept once the rack lies still again.
void RackItem::OnUpdate() {
  constexpr float sameDistance = 0.01f;
  constexpr float sameAngle = 0.5f;
  if (CurrentState() != 未放置) return;
  const auto body = GetComponent<RigidBody>();
  if (!body || !body->IsAsleep()) return;
  // Measured against the last recorded pose, so a sleeping rack that has barely shifted does not
  // write its record again in each update.
  if (glm::distance(Object().LocalPosition(), myData.MyPosition()) > sameDistance ||
      AngleBetween(Object().LocalRotation(), myData.MyRotation()) > sameAngle) {
    SaveData();
  }
}

void RackItem::InitAllLayout() {
  layoutRootObj = GameTool::FindTheChild(Object(), "内容");
  layoutRootObj->SetActive(true);
  layoutScripts = layoutRootObj->GetComponentsInChildren<RackLayout>();
  const bool hasDoor = RackType() == E_StorageType::冰鲜;
  for (const auto& layer : layoutScripts) layer->DataInit(*this, hasDoor ? 1 : PickHeightOf(*layer));
  // Records and layers are matched by index, which works because SaveData writes the layers in
  // this same order. A surplus on either side is passed over.
  for (size_t i = 0; i < std::min(layoutScripts.size(), myData.RackLayoutDatas.size()); ++i) {
    layoutScripts[i]->AddGoods(myData.RackLayoutDatas[i].GoodsID, myData.RackLayoutDatas[i].Count);
  }
  SwitchAllLayoutState(myData.OnSet);
}

// 0 for the top shelf, and a quarter more for each shelf above it.
float RackItem::PickHeightOf(const RackLayout& layer) const {
  // Heights are compared in whole tenths, and the set counts layers at the same height once. With
  // layers at 0.5, 1.0, 1.0 and 1.5, the lowest has 10 and 15 above it and gets 0.5. From three
  // heights above, the result stays at 0.75.
  const auto height = [](const RackLayout& one) { return RoundToInt(one.Object().LocalPosition().y * 10); };
  std::set<int> above;
  for (const auto& other : layoutScripts) {
    if (height(*other) > height(layer)) above.insert(height(*other));
  }
  return std::min(static_cast<float>(above.size()) * 0.25f, 0.75f);
}

void RackItem::SaveData() {
  myData.RecordPosAndRot(GetOriginPosition(), GetOriginRotation());
  myData.RackLayoutDatas.clear();
  for (const auto& layer : layoutScripts) myData.RackLayoutDatas.push_back(layer->GoodsInfo());
  GameTool::SetString(myData.RackID, ToJson(myData));
}

bool RackItem::SwitchPlaceMode(MovableItemState newState, bool cancelHandle, bool needSave) {
  if (newState == 未放置 && CurrentState() == 移动中) {
    // Let go where the gaze put it, or on the nearest free floor to it. From too far off for that, it goes back to
    // where it was lifted from, or, as a push may have left it where no rack is let lie, to the nearest free floor.
    tween::Complete(Object());
    const auto& racks = RackManager::Instance()->RegisteredRacks();
    auto spot = FreeFloorNear(racks);
    if (!spot) {
      Object().SetLocalPose(myData.MyPosition(), myData.MyRotation(), Vec3(1));
      spot = FreeFloorNear(racks);
    }
    if (spot) Object().SetPosition(*spot);
  }
  // The base is told not to save, because OnSet may still change below and RecordPosAndRot decides
  // by it whether to keep the height.
  if (!BaseMovableItem::SwitchPlaceMode(newState, cancelHandle, false)) return false;
  // The exchange sets OnSet and yields its old value, so this block runs at the first placing
  // only. The body and the RackGoods exist just for a loose rack; a second run would find neither.
  if (newState == 置立 && !std::exchange(myData.OnSet, true)) {
    SwitchAllLayoutState(true);
    GetComponent<RigidBody>()->Destroy();
    rackGoods->Destroy();
    LightDown();
  }
  if (needSave) SaveData();
  return true;
}

void RackItem::BeTakenBy(PBehaviour& player) {
  SwitchPlaceMode(移动中, false, true);
  EventDispatcher::TriggerEvent(E_MessageType::PlaceItemStateSwitch, true);
  player.SetHoldItem(*this);
}

E_StorageType RackItem::RackType() const {
  return layoutScripts.empty() ? E_StorageType::无 : layoutScripts.front()->ThisCargoType();
}

// Reads the flag of the first layer alone, which speaks for the rack because SetRackEnable writes
// the same value to all layers.
bool RackItem::CanUse() const {
  return layoutRootObj->IsActiveSelf() && !layoutScripts.empty() && layoutScripts.front()->canUsed;
}

void RackItem::SetRackEnable(bool enable) {
  for (const auto& layer : layoutScripts) layer->canUsed = enable;
}

Vec3 RackItem::StandingPos() const {
  const Bounds& room = UsedAreaRenderer().WorldBounds();
  const float x = random::Between(room.min.x, room.max.x);
  return {x, Object().Position().y, random::Between(room.min.z, room.max.z)};
}

int RackItem::GoodsCount() const {
  int count = 0;
  for (const auto& layer : layoutScripts) count += layer->GoodsCount();
  return count;
}

Handle<RackLayout> RackItem::GetHasGoodsRackLayout(Handle<RackLayout> lastGetLayout) const {
  std::vector<Handle<RackLayout>> lots;
  for (const auto& layer : layoutScripts) {
    // One lot for each piece of goods makes the draw weighted: layers with 6 and 2 pieces get 8
    // lots, so the first is picked three times in four. An empty layer gets no lot.
    if (layer != lastGetLayout) lots.insert(lots.end(), layer->GoodsCount(), layer);
  }
  if (!lots.empty()) return random::Pick(lots);
  // With no lots, any goods left can only be in the excluded layer; with none there either, the
  // result is null.
  return HasGoods() ? lastGetLayout : nullptr;
}

Handle<RackLayout> RackItem::GetEmptyGoodsRackLayout(int goodsID) const {
  Handle<RackLayout> emptiest;
  for (const auto& layer : layoutScripts) {
    if (!layer->IsSameGoods(goodsID) || layer->GoodsCount() >= layer->MaxContainers()) continue;
    // The strict comparison keeps the earlier layer on a tie: of counts 4, 2 and 2 the second
    // layer wins. The result is null when no layer qualifies.
    if (!emptiest || layer->GoodsCount() < emptiest->GoodsCount()) emptiest = layer;
  }
  return emptiest;
}

// Runs after InitAllLayout, so that the layers are there to be named. Each of the two setters
// rebuilds the whole layer name, so the strings may arrive in either order.
void RackItem::LocalizedInitialize() {
  ItemData::AddItemStringListener(myData.RackGoodsID, {this, &RackItem::SetName});
  LocalizationManager::Instance()->AddItemStringListener("item.state.empty",
                                                         {this, &RackItem::SetLayoutEmptyStateName});
}

void RackItem::SetName(const std::string& name) {
  myName = name;
  if (rackGoods) rackGoods->SetItemName(name);
  SetLayoutName();
}

void RackItem::SetLayoutEmptyStateName(const std::string& word) {
  myLayoutOnEmptyStateName = word;
  SetLayoutName();
}

void RackItem::SetLayoutName() const {
  for (const auto& layer : layoutScripts) layer->OnRackNameChange(myName + '(' + myLayoutOnEmptyStateName + ')');
}

void RackItem::ReportRackInfo(const char* state) const {
  const Vec3 at = Object().LocalPosition();
  GameTool::SdkReport("Rack", {{"rack_id", myData.RackID},
                               {"rack_action", state},
                               {"rack_type", myData.RackGoodsID},
                               {"rack_location", Format("X:{0:F2};Y:{1:F2};Z:{2:F2}", at.x, at.y, at.z)}});
}
