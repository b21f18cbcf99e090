#include "playtest/player/Crowding.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/physics/Volume.h"
#include "npc/body/PersonalSpace.h"

namespace playtest {
namespace {

using namespace engine;

// A body is about this wide at the shoulders: any nearer, and two people stand inside each other.
constexpr float bodyWidth = 0.45f;
// A figure walks 5 a second at the most, a walk of 2.5 and a step aside at once, and so 0.17 in a frame of 1/30 s. Any
// further in one frame, and it is seen to jump.
constexpr float longestStep = 0.2f;

constexpr const char* closestKey = "closest_people_m";
constexpr const char* largestStepKey = "largest_step_m";

float Rounded(float metres) { return std::round(metres * 1000) / 1000; }

std::optional<float> Carried(const JsonObject& report, const char* key) {
  const JsonValue* value = report.Find(key);
  return value && !value->IsNull() ? std::optional(static_cast<float>(value->AsNumber())) : std::nullopt;
}

}  // namespace

CrowdWatch::CrowdWatch(JsonObject& report)
    : report(report), closest(Carried(report, closestKey)), largestStep(Carried(report, largestStepKey)) {}

CrowdWatch::~CrowdWatch() {
  if (closest) report[closestKey] = Rounded(*closest);
  if (largestStep) report[largestStepKey] = Rounded(*largestStep);
}

JsonObject CrowdWatch::Figures(const JsonObject& report) {
  JsonObject figures;
  for (const char* key : {closestKey, largestStepKey}) {
    if (const JsonValue* value = report.Find(key)) figures[key] = *value;
  }
  return figures;
}

// A person's middle is where its figure stands, which is where the eye sees it, whatever its walk does underneath.
void CrowdWatch::Look() {
  const auto people = PersonalSpace::All();
  for (auto one = people.begin(); one != people.end(); ++one) {
    const Vec3 middle = (*one)->Object().Position() * onTheLevel;
    for (auto other = std::next(one); other != people.end(); ++other) {
      const Vec3 otherMiddle = (*other)->Object().Position() * onTheLevel;
      const float distance = glm::distance(middle, otherMiddle);
      if (distance < bodyWidth && (!closest || *closest >= bodyWidth)) {
        log::Error(fmt::format("{} and {} stand {:.2f} apart at {:.1f}, {:.1f}", (*one)->Object().Parent()->Name(),
                               (*other)->Object().Parent()->Name(), distance, middle.x, middle.z));
      }
      if (!closest || distance < *closest) closest = distance;
    }
  }
  LookAtSteps();
}

// Only the frames in which the game itself put somebody down are no steps: it says so by counting its placings.
void CrowdWatch::LookAtSteps() {
  std::map<int, Seen> seenNow;
  for (const PersonalSpace* person : PersonalSpace::All()) {
    const Seen now{person->Object().Position(), person->Placements()};
    const auto before = lastSeen.find(person->Object().InstanceId());
    if (before != lastSeen.end() && before->second.placements == now.placements) {
      const float step = glm::distance(before->second.place, now.place);
      if (step > longestStep && (!largestStep || *largestStep <= longestStep)) {
        log::Error(fmt::format("{} moved {:.2f} in one frame at {:.1f}, {:.1f}", person->Object().Parent()->Name(),
                               step, now.place.x, now.place.z));
      }
      if (!largestStep || step > *largestStep) largestStep = step;
    }
    seenNow.emplace(person->Object().InstanceId(), now);
  }
  lastSeen = std::move(seenNow);
}

}  // namespace playtest
