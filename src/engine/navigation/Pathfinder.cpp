#include "engine/navigation/Pathfinder.h"

#include <DetourNode.h>

#include <algorithm>
#include <array>

#include "engine/navigation/NavTile.h"

namespace engine {
namespace {

constexpr int mostPolygons = 1024;
constexpr int mostCorners = 256;
constexpr float searchRadii[] = {1, 4, 16, 256};
// A line of sight that starts or ends exactly on an outline would count as blocked.
constexpr float sightInset = 0.02f;
// Up and down from a walker's feet to the mesh, which knows heights only roughly.
constexpr float heightReach = 1;
// A step crosses a few polygons at most; a longer walk stops where these run out.
constexpr int mostPolygonsInAStep = 16;
constexpr int raysInAStep = 4;
constexpr float seamGap = 0.02f;
constexpr float wallClearance = 0.005f;

float LevelDistance(Vec3 a, Vec3 b) { return glm::length((a - b) * onTheLevel); }

}  // namespace

Pathfinder::Pathfinder(const dtNavMeshQuery& query) : query(query) { freeGround.setIncludeFlags(NavTile::freeGround); }

std::optional<Vec3> Pathfinder::NearestPoint(Vec3 point) const {
  const Spot spot = SnapToFreeGround(point);
  return spot.polygon ? std::optional(spot.point) : std::nullopt;
}

bool Pathfinder::IsUnderObstacle(Vec3 point) const { return IsCarved(Snap(point, anyGround).polygon); }

std::vector<Vec3> Pathfinder::FindPath(Vec3 from, Vec3 to) const {
  const Spot start = SnapToFreeGround(from);
  Spot end = SnapToFreeGround(to);
  if (!start.polygon || !end.polygon) return {};

  std::array<dtPolyRef, mostPolygons> corridor;
  int length = 0;
  const auto search = [&] {
    return query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &freeGround, corridor.data(),
                          &length, mostPolygons);
  };
  if (dtStatusDetail(search(), DT_PARTIAL_RESULT)) {
    end = NearestSearched(to);
    search();
  }

  std::vector<Vec3> corners(mostCorners);
  int count = 0;
  query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), length, &corners[0].x, nullptr, nullptr, &count,
                         mostCorners);
  corners.resize(count);
  return WithShortcuts(corners);
}

// Rays over the mesh, each of the next along the wall that stopped the last. Detour's own walk along the surface can
// end far from where it was sent where tiles meet, and its rays can stop there as if at a wall.
std::optional<Vec3> Pathfinder::StepAlong(Vec3 from, Vec3 to, float reach) const {
  Spot here = Within(from, reach);
  if (!here.polygon) return std::nullopt;

  const Spot start = here;
  Vec3 rest = (to - from) * onTheLevel;
  for (int ray = 0; ray < raysInAStep && glm::length(rest) > 0; ++ray) {
    const Vec3 target = here.point + rest;
    std::array<dtPolyRef, mostPolygonsInAStep> crossed;
    dtRaycastHit hit{};
    hit.path = crossed.data();
    hit.maxPath = mostPolygonsInAStep;
    if (dtStatusFailed(query.raycast(here.polygon, &here.point.x, &target.x, &freeGround, 0, &hit))) break;
    if (hit.t >= 1) {
      here.point = target;
      break;
    }
    const float length = glm::length(rest);
    const Vec3 course = rest / length;
    const dtPolyRef last = hit.pathCount > 0 ? crossed[hit.pathCount - 1] : here.polygon;
    if (IsSeam(last, hit.hitEdgeIndex)) {
      const Vec3 stop = here.point + rest * hit.t;
      if (const Spot beyond = Within(stop + course * seamGap, seamGap); beyond.polygon) {
        here = beyond;
        rest = course * std::max(length * (1 - hit.t) - seamGap, 0.0f);
        continue;
      }
    }
    // Short of the wall, so that the next ray starts on the ground.
    const float share = std::max(hit.t - wallClearance / length, 0.0f);
    here = {last, here.point + rest * share};
    const Vec3 wall = Normalized(Vec3(hit.hitNormal[0], 0, hit.hitNormal[2]));
    rest *= 1 - share;
    rest -= wall * glm::dot(rest, wall);
  }
  const Vec3 step = (here.point - start.point) * onTheLevel;
  const float wanted = glm::length((to - from) * onTheLevel);
  if (glm::length(step) >= wanted / 2) return step;

  // Rays that start on an edge can stop at once. Detour's walk is taken instead where it goes further, but only as
  // far as it was sent.
  std::array<dtPolyRef, mostPolygonsInAStep> visited;
  int count = 0;
  const Vec3 goal = start.point + (to - from) * onTheLevel;
  Vec3 end;
  if (dtStatusFailed(query.moveAlongSurface(start.polygon, &start.point.x, &goal.x, &freeGround, &end.x, visited.data(),
                                            &count, mostPolygonsInAStep))) {
    return step;
  }
  const Vec3 walked = (end - start.point) * onTheLevel;
  const float length = glm::length(walked);
  return length > glm::length(step) && length <= wanted + wallClearance ? walked : step;
}

// An edge between two tiles, where a ray can stop although the ground goes on.
bool Pathfinder::IsSeam(dtPolyRef polygon, int edge) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* outline = nullptr;
  if (edge < 0 || dtStatusFailed(query.getAttachedNavMesh()->getTileAndPolyByRef(polygon, &tile, &outline))) {
    return false;
  }
  return (outline->neis[edge] & DT_EXT_LINK) != 0;
}

// The free ground below `point`, no further than `reach` to the side.
Pathfinder::Spot Pathfinder::Within(Vec3 point, float reach) const {
  const Vec3 extent(reach, heightReach, reach);
  Spot spot;
  query.findNearestPoly(&point.x, &extent.x, &freeGround, &spot.polygon, &spot.point.x);
  if (spot.polygon && LevelDistance(spot.point, point) > reach) spot = {};
  return spot;
}

Pathfinder::Spot Pathfinder::Snap(Vec3 point, const dtQueryFilter& filter) const {
  Spot spot;
  for (const float radius : searchRadii) {
    const Vec3 reach(radius);
    query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, &spot.point.x);
    if (spot.polygon && glm::distance(spot.point, point) <= radius) break;
  }
  return spot;
}

// From under an obstacle the nearest free ground may lie beyond a wall, so it must be in sight over the ground.
Pathfinder::Spot Pathfinder::SnapToFreeGround(Vec3 point) const {
  Spot ground = Snap(point, anyGround);
  if (!IsCarved(ground.polygon)) return ground;

  const auto distance = [&](const Spot& spot) { return LevelDistance(spot.point, point); };
  for (const float radius : searchRadii) {
    std::array<dtPolyRef, mostPolygons> around;
    int count = 0;
    query.findPolysAroundCircle(ground.polygon, &ground.point.x, radius, &anyGround, around.data(), nullptr, nullptr,
                                &count, mostPolygons);
    std::vector<Spot> exits;
    for (const dtPolyRef polygon : std::span(around).first(count)) {
      if (!IsCarved(polygon)) exits.push_back(On(polygon, ground.point));
    }
    std::ranges::stable_sort(exits, {}, distance);
    for (const Spot& exit : exits) {
      if (IsInSight(ground.point, exit.point, anyGround)) return exit;
    }
  }
  return Snap(point, freeGround);
}

Pathfinder::Spot Pathfinder::On(dtPolyRef polygon, Vec3 point) const {
  Spot spot{polygon};
  query.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
  return spot;
}

// A search that fails has been everywhere that can be reached. Detour's own choice among those polygons goes by the
// middles of their edges, which can be several steps off.
Pathfinder::Spot Pathfinder::NearestSearched(Vec3 point) const {
  const dtNodePool& searched = *query.getNodePool();
  Spot nearest = On(searched.getNodeAtIdx(1)->id, point);
  for (int i = 2; i <= searched.getNodeCount(); ++i) {
    const Spot spot = On(searched.getNodeAtIdx(i)->id, point);
    if (LevelDistance(spot.point, point) < LevelDistance(nearest.point, point)) nearest = spot;
  }
  return nearest;
}

bool Pathfinder::IsCarved(dtPolyRef polygon) const {
  unsigned short flags = 0;
  query.getAttachedNavMesh()->getPolyFlags(polygon, &flags);
  return flags == NavTile::carvedGround;
}

bool Pathfinder::IsInSight(Vec3 from, Vec3 to, const dtQueryFilter& filter) const {
  if (LevelDistance(from, to) < 2 * sightInset) return true;
  const Spot eye = Snap(MoveTowards(from, to, sightInset), filter);
  const Vec3 target = MoveTowards(to, from, sightInset);
  dtRaycastHit hit{};
  query.raycast(eye.polygon, &eye.point.x, &target.x, &filter, 0, &hit);
  return hit.t >= 1;
}

// The corridor of polygons is not always the straightest, and then the path bends round nothing.
std::vector<Vec3> Pathfinder::WithShortcuts(const std::vector<Vec3>& corners) const {
  std::vector<Vec3> kept;
  for (size_t here = 0; here < corners.size();) {
    kept.push_back(corners[here]);
    size_t next = corners.size() - 1;
    while (next > here + 1 && !IsInSight(corners[here], corners[next], freeGround)) --next;
    here = std::max(next, here + 1);
  }
  return kept;
}

}  // namespace engine
