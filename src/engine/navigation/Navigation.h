#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavSettings.h"

// Questions to the mesh of the live NavSurface. They see every obstacle as it is now, and find nothing when there is no
// mesh. Heights are the mesh's, a few hundredths above the ground.
namespace engine::navigation {

// The closest place where a person can stand. From under an obstacle, it is never beyond a wall of the surface.
std::optional<Vec3> NearestPoint(Vec3 point);

// The step on the level that one takes who walks straight from `from` towards `to`: all of the way, or as much of it as
// the walls and obstacles let through, sliding along them. It is taken from the ground below `from`, and there is none
// when that lies further than `reach` to the side.
std::optional<Vec3> StepOnGround(Vec3 from, Vec3 to, float reach);

// The corners of a short way, from the point nearest to `from` to the reachable point nearest to `to`.
std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

// The person that the mesh is made for; the default one when there is no mesh.
NavSettings Settings();

// For the frame loop: watches the obstacles that have moved.
void Update();

}  // namespace engine::navigation
