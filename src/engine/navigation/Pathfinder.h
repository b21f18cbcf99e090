/*
 * Answers questions about the ground by first turning points into Spots, a polygon with a point on
 * it, and then searching or casting rays from there. FindPath and StepAlong both begin on free
 * ground and give up when there is none.
 */
#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Private to this folder: the searches behind Navigation.h.
class Pathfinder {
 public:
  explicit Pathfinder(const dtNavMeshQuery& query);

  std::optional<Vec3> NearestPoint(Vec3 point) const;
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;
  std::optional<Vec3> StepAlong(Vec3 from, Vec3 to, float reach) const;
  bool IsUnderObstacle(Vec3 point) const;

 private:
  struct Spot {
    dtPolyRef polygon = 0;  // 0: there is none.
    Vec3 point;
  };

  Spot Snap(Vec3 point, const dtQueryFilter& filter) const;
  Spot Within(Vec3 point, float reach) const;
  bool IsSeam(dtPolyRef polygon, int edge) const;
  Spot SnapToFreeGround(Vec3 point) const;
  Spot On(dtPolyRef polygon, Vec3 point) const;
  // Reads the nodes that the last findPath left in the query, so it must follow that search
  // directly.
  Spot NearestSearched(Vec3 point) const;
  bool IsCarved(dtPolyRef polygon) const;
  bool IsInSight(Vec3 from, Vec3 to, const dtQueryFilter& filter) const;
  std::vector<Vec3> WithShortcuts(const std::vector<Vec3>& corners) const;

  // Not owned: the query must outlive the Pathfinder.
  const dtNavMeshQuery& query;
  dtQueryFilter freeGround;
  dtQueryFilter anyGround;
};

}  // namespace engine
