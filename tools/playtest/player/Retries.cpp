#include "playtest/player/Retries.h"

#include <fmt/format.h>

#include <array>
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "foundation/config/GameDefine.h"
#include "npc/body/Npc_Behaviour.h"
#include "npc/staff/NpcWorker.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "shopfloor/boxes/MyBox.h"
#include "shopfloor/items/ISensedByplayer.h"
#include "shopfloor/player/PBehaviour.h"
#include "shopfloor/racks/RackItem.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::array kinds = {"next_day", "step", "aim", "spot", "rack_in_the_way", "rack_spot", "hiring_screen"};
constexpr std::array causes = {"screen", "person", "rack", "box"};
std::array<std::array<int, causes.size()>, kinds.size()> counts{};

constexpr float gazeReach = 6;      // Metres: farther than anything is used from.
constexpr float wayAround = 0.9f;   // Metres about the feet in which someone or something is in the way.
constexpr float leastPush = 0.05f;  // Metres: an item that moves so far was moved by something.
constexpr float kickersReach = 2;   // Metres about a moved item in which the one who moved it still is.

std::optional<Cause> CauseOf(const SceneObject& object) {
  if (object.GetComponentInParent<Npc_Behaviour>() || object.GetComponentInParent<NpcWorker>()) return Cause::Person;
  if (object.GetComponentInParent<RackItem>()) return Cause::Rack;
  if (object.GetComponentInParent<MyBox>()) return Cause::Box;
  return std::nullopt;
}

// Where a line from the eye meets it: the middle of its body, for an item whose origin lies at its foot.
Vec3 MiddleOf(const Component& item) {
  const auto body = item.Object().GetComponentInChildren<Collider>();
  return body ? body->WorldBounds().Center() : item.Object().Position();
}

bool IsTheHeldRack(const SceneObject& object) {
  const auto held = Player().HeldFixture();
  return held && object.IsWithin(held->Object());
}

}  // namespace

void Count(Retry retry, Cause cause) { ++counts.at(static_cast<size_t>(retry)).at(static_cast<size_t>(cause)); }

int CountOf(Retry retry) {
  const auto& byCause = counts.at(static_cast<size_t>(retry));
  return std::accumulate(byCause.begin(), byCause.end(), 0);
}

JsonObject RetriesReport() {
  JsonObject report;
  for (size_t kind = 0; kind < kinds.size(); ++kind) {
    JsonObject byCause;
    for (size_t cause = 0; cause < causes.size(); ++cause) byCause[causes[cause]] = counts[kind][cause];
    report[kinds[kind]] = std::move(byCause);
  }
  return report;
}

void AddRetries(const JsonValue& report) {
  for (size_t kind = 0; kind < kinds.size(); ++kind) {
    for (size_t cause = 0; cause < causes.size(); ++cause) {
      if (const auto* count = report[kinds[kind]][causes[cause]].If<int64_t>()) {
        counts[kind][cause] += static_cast<int>(*count);
      }
    }
  }
}

void ForgetRetries() {
  for (auto& byCause : counts) byCause.fill(0);
}

Witness::Witness(Handle<Component> item, Looks looks) : item(item), looks(looks), watch([this] { Look(); }) {}

void Witness::Retried(Retry retry, std::string_view what) {
  Look();
  if (!watching) seen = Cause::Screen;  // The controls never came back for the try.
  Expect(seen.has_value(), fmt::format("{} again, with nothing in the way of the first try", what), FailureKind::Stuck);
  Count(retry, *std::exchange(seen, std::nullopt));
  watching = false;
}

void Witness::Look() {
  if (seen || !GameDefine::p_Control) return;
  // What the player dealt with before it had the controls for the try came over no tap of it.
  const bool screenInTheWay = AnyPopupShown() || !HasControls();
  if (!watching) {
    watching = !screenInTheWay;
    if (item) itemWasAt = item->Object().Position();
    return;
  }
  if (screenInTheWay) {
    seen = Cause::Screen;
    return;
  }
  seen = WhatCameOver();
}

std::optional<Cause> Witness::WhatCameOver() const {
  // With no item and no way, only the screens matter: the player looks round for nothing in particular.
  if (!item && looks != Looks::AlsoAtTheWay) return std::nullopt;
  // What the gaze rests on, where it is not the item: a price tag, another layer, a worker.
  if (const auto onLook = Player().OnLook(); onLook && (!item || onLook.As<Component>() != item)) {
    if (const auto cause = CauseOf(onLook.As<Component>()->Object())) return cause;
  }
  const Camera* eye = Camera::Main().Get();
  if (!eye) return std::nullopt;
  const Ray gaze = eye->ScreenPointToRay(platform::ScreenSize() / 2);
  if (const auto cause = FirstCauseAlong(gaze)) return cause;
  // Someone who stands between the eye and the item bars every line to it, wherever the gaze rests meanwhile.
  if (item) {
    const Vec3 middle = MiddleOf(*item);
    if (const auto cause = FirstCauseAlong({gaze.origin, Normalized(middle - gaze.origin)})) return cause;
  }
  // Someone who kicks the item aside, or a rack pushed into it, leaves the gaze on nothing. With nobody near, the item
  // moved of itself out of the gaze: a box that a porter let fall, or that still tumbles from its delivery.
  if (item && glm::distance(item->Object().Position(), itemWasAt) > leastPush) {
    if (const auto cause = CauseNear(item->Object().Position(), kickersReach)) return cause;
    if (const auto cause = CauseOf(item->Object())) return cause;
  }
  if (looks == Looks::AlsoAtTheWay) return CauseNear(Player().Object().Position(), wayAround);
  return std::nullopt;
}

std::optional<Cause> Witness::FirstCauseAlong(const Ray& line) const {
  const float reach = item ? glm::distance(line.origin, item->Object().Position()) + 1 : gazeReach;
  for (const RayHit& hit : physics::RaycastAll(line, reach)) {
    if (item && hit.object->IsWithin(item->Object())) break;
    if (hit.object->IsWithin(Player().Object()) || IsTheHeldRack(*hit.object)) continue;
    if (const auto cause = CauseOf(*hit.object)) return cause;
  }
  return std::nullopt;
}

std::optional<Cause> Witness::CauseNear(Vec3 feet, float reach) const {
  const Volume around{.center = feet + Vec3(0, 1, 0), .halfSize = Vec3(reach, 1, reach)};
  for (const auto& collider : physics::OverlapAll(around)) {
    const SceneObject& object = collider->Object();
    if (object.IsWithin(Player().Object()) || IsTheHeldRack(object)) continue;
    if (item && object.IsWithin(item->Object())) continue;
    if (const auto cause = CauseOf(object)) return cause;
  }
  return std::nullopt;
}

}  // namespace playtest
