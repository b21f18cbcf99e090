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

}  // namespace

CrowdWatch::CrowdWatch(JsonObject& report) : report(report) {}

CrowdWatch::~CrowdWatch() {
  if (closest) report["closest_people_m"] = std::round(*closest * 1000) / 1000;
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
}

}  // namespace playtest
