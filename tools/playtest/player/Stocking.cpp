#include "playtest/player/Stocking.h"

#include "engine/physics/RigidBody.h"
#include "foundation/config/GameDefine.h"
#include "foundation/config/ItemData.h"
#include "playtest/player/Buying.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Retries.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "shopfloor/boxes/BoxManager.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/boxes/TrashCan.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackGoods.h"
#include "shopfloor/racks/RackItem.h"
#include "shopfloor/racks/RackLayout.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {

using namespace engine;

namespace {

// A screen may open by itself between the look and the tap, or someone walk through the gaze, so a step is tried a few
// times; but only when something came over the try before.
bool Attempt(std::string_view what, Handle<Component> item, const std::function<void()>& act,
             const std::function<bool()>& done, float seconds = 1) {
  Witness witness(item);
  for (int tries = 0; tries < 4 && !done(); ++tries) {
    if (tries > 0) witness.Retried(Retry::Step, what);
    WaitForControls();
    act();
    WaitFor([&] { return done() || !HasControls(); }, seconds);
  }
  return done();
}

// Keeps Use held on the layer while the units fly over, and lets go when the gaze leaves it: someone walks through it,
// a flying unit nudges the feet, or the price tag comes under it. False when the gaze left or nothing more came over.
bool HoldOn(Handle<RackLayout> layer, const std::function<bool()>& done) {
  constexpr float longestStill = 15;  // Seconds without a unit: the layer is not taking them.
  if (!HasControls() || !IsGazingAt(*layer)) return false;
  const Finger thumb(Reach(ObjectOf(Control::Function)));
  for (int units = layer->GoodsCount();;) {
    const bool moved = WaitFor(
        [&] { return done() || !HasControls() || !layer || !IsGazingAt(*layer) || layer->GoodsCount() != units; },
        longestStill);
    if (!moved || done()) return done();
    if (!HasControls() || !layer || !IsGazingAt(*layer)) return false;
    units = layer->GoodsCount();
  }
}

// Without waiting long for it: the function button goes when the porter takes the box under the gaze. It comes when the
// gaze rests on something to use, and a person taps it once they have seen it there.
void TapIfShown(Control control) {
  constexpr float longestLook = 0.5f;
  std::optional<Vec2> point;
  Step(2);
  WaitFor([&] { return !IsShown(control) || (point = ReachablePoint(ObjectOf(control))); }, longestLook);
  if (!HasControls() || !IsShown(control)) return;
  if (point) return TapAt(*point);
  DealWithWhatIsInTheWay();  // A screen covers it.
}

}  // namespace

void WaitForBoxes() {
  WaitUntil("the boxes to appear",
            [] { return BoxManager::Instance()->HasInit() && !BoxManager::Instance()->HasBoxesComing(); });
  Wait(1);
}

std::vector<Handle<MyBox>> LooseBoxes() {
  std::vector<Handle<MyBox>> boxes = BoxManager::Instance()->Boxes();
  std::erase_if(boxes, [](const auto& box) { return box->HasBeTake() || box->IsDiscarded(); });
  return boxes;
}

Handle<RackLayout> LayerFor(int goodsId) {
  const E_StorageType storage = GameDefine::GetStorageType(ItemData::ReadType(goodsId));
  Handle<RackLayout> empty;
  for (const auto& rack : RackManager::Instance()->GetAllRacks()) {
    for (const auto& layer : rack->Layouts()) {
      if (layer->ThisCargoType() != storage) continue;
      if (layer->GoodsType() == goodsId && layer->GoodsCount() < layer->MaxContainers()) return layer;
      if (layer->GoodsCount() == 0 && !empty) empty = layer;
    }
  }
  return empty;
}

namespace {

void SetDownHeldRack() {
  WaitForControls();
  Tap(Control::CancelPlace);
  Expect(WaitFor([] { return !Player().HeldFixture(); }, 1), "the rack to be set down");
}

}  // namespace

bool TryPickUp(Handle<MyBox> box) {
  const auto act = [box] {
    if (box && !box->HasBeTake() && TryGoTo(box)) TapIfShown(Control::Function);
    // A loose rack pushed over the box takes the tap meant for the box, and a person sets it down again.
    if (Player().HeldFixture()) {
      Count(Retry::Step, Cause::Rack);
      SetDownHeldRack();
    }
  };
  // The porter may take the box first, and then there is nothing to try again.
  const auto done = [box] { return Player().CarriedBox() || !box || box->HasBeTake(); };
  return Attempt("the tap on the box", box, act, done) && Player().CarriedBox();
}

void PickUp(Handle<MyBox> box) { Expect(TryPickUp(box) && Player().CarriedBox() == box, "to pick the box up"); }

void OpenCarton() {
  const Handle<MyBox> box = Player().CarriedBox();
  const auto act = [] { TapIfShown(Control::BoxSwitch); };
  Expect(Attempt("the tap on the box's switch", nullptr, act, [box] { return box->IsOPen(); }), "the carton to open");
}

void Unload(Handle<RackLayout> layer) {
  const Handle<MyBox> box = Player().CarriedBox();
  const auto done = [=] {
    // Someone who walks through the gaze turns the held button into a throw.
    return Player().CarriedBox() != box || box->hasCount == 0 || layer->GoodsCount() >= layer->MaxContainers() ||
           !layer->IsSameGoods(box->GoodsId());
  };
  // Each hold that brings units over earns another; four in a row that bring none are the end of it.
  Witness witness(layer);
  for (int holds = 0, fruitless = 0; !done(); ++holds) {
    Expect(fruitless < 4, "the layer to take the goods");
    if (holds > 0) witness.Retried(Retry::Aim, "a hold on the layer");
    WaitForControls();
    if (!box->IsOPen()) OpenCarton();  // A stray tap on the switch closes it again, and then the layer says so.
    const int before = box->hasCount;
    GoTo(layer, fruitless > 0 ? Where::AnotherSpot : Where::AnySpot);
    HoldOn(layer, done);
    fruitless = box->hasCount == before ? fruitless + 1 : 0;
    // A loose rack that is pushed about may come between the eye and the layer as soon as the eye is on it.
    if (fruitless > 0 && !done()) ClearTheWayTo(*layer);
  }
}

void BinBox() {
  const auto act = [] {
    GoTo(TrashCan::Find());
    TapIfShown(Control::Function);
  };
  const auto binned = [] { return !Player().CarriedBox(); };
  Expect(Attempt("the tap on the trash can", TrashCan::Find(), act, binned), "the trash can to take the box");
}

void ThrowBox() {
  const auto act = [] {
    // The gaze goes through walls, so it takes some looking round to find nothing under it.
    for (float yaw = 180; yaw < 540 && (yaw == 180 || Player().OnLook()); yaw += 45) Face(yaw, -25);
    TapIfShown(Control::Function);
  };
  Expect(Attempt("the throw", nullptr, act, [] { return !Player().CarriedBox(); }), "the box to be thrown");
}

void PutAwayCarriedBox() {
  const Handle<MyBox> box = Player().CarriedBox();
  for (Handle<RackLayout> layer; box->hasCount > 0 && (layer = LayerFor(box->GoodsId()));) {
    OpenCarton();
    Unload(layer);
    if (Player().CarriedBox() != box) return;
  }
  if (box->hasCount == 0) return BinBox();
  WalkTo(SceneObject::FindByName("Box_Spawn_Point")->Child(1).Position());
  ThrowBox();
}

void LiftRack(Handle<RackItem> rack) {
  const auto act = [rack] {
    if (const auto handle = rack->GetComponent<RackGoods>()) return Use(handle);
    GoTo(rack->Layouts().front());
    LongPressFunction();
  };
  Expect(Attempt("the hold on the rack", rack, act, [] { return bool(Player().HeldFixture()); }), "to lift the rack");
  Wait(1);  // It turns square first.
}

void CarryRackTo(Vec3 point, float yaw) {
  constexpr float armsLength = 2.4f;
  const SceneObject& rack = Player().HeldFixture()->Object();
  while (std::abs(DeltaAngle(rack.Euler().y, yaw)) > 45) {
    WaitForControls();
    Tap(DeltaAngle(rack.Euler().y, yaw) > 0 ? Control::TurnRight : Control::TurnLeft);
    Wait(0.4f);
  }
  // The rack snaps down to its grid, so aim at the middle of the cell.
  const Vec3 aim = point + Vec3(0.05f, 0, 0.05f);
  Witness witness(nullptr, Witness::Looks::AlsoAtTheWay);
  for (const float side : {0, 90, 270, 45, 315, 180}) {
    if (side != 0) witness.Retried(Retry::RackSpot, "carrying the rack over its spot");
    TryWalkTo(point - FromEuler({0, yaw + side, 0}) * axis::forward * armsLength);
    LookAt(aim);
    Step(2);
    if (glm::distance(rack.Position(), point) < 0.15f) return;
  }
  Expect(false, "to get the rack over its spot");
}

namespace {

bool TryCarryRackTo(Vec3 point, float yaw) {
  try {
    CarryRackTo(point, yaw);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace

bool TryPlaceRack() {
  WaitForControls();
  Tap(Control::Place);
  return WaitFor([] { return !Player().HeldFixture(); }, 0.2f);
}

void CarryOutOfTheWay(Handle<RackItem> rack) {
  LiftRack(rack);
  const std::optional<RackSpot> spot = FreeRackSpot();
  if (spot && TryCarryRackTo(spot->point, spot->yaw) && WaitFor(TryPlaceRack, 3)) return;
  // The door has room to spare: the boxes that cannot be shelved are left there too.
  const Vec3 door = SceneObject::FindByName("Box_Spawn_Point")->Child(1).Position() * Vec3(1, 0, 1);
  TryCarryRackTo(door, 0);
  SetDownHeldRack();
}

}  // namespace playtest
