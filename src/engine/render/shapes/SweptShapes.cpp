/*
 * Builds boxes, extruded outlines and tubes by making rings of vertices and joining neighbouring
 * rings with bands, then closing open ends with flat polygons. Joined rings must have equally many
 * vertices in the same order, and each repeats its first vertex at its end. Surface winds
 * triangles by their normals and drops those without area, so a bevel of 0 needs no case of its
 * own.
 */
#include "engine/render/shapes/Shapes.h"

namespace engine::shapes {
namespace {

constexpr float quarterTurn = glm::half_pi<float>();

// Exact at both ends, so that the faces beside a bevel stay flat and share their vertices.
Vec2 OnQuarterCircle(int step, int steps) {
  const float angle = quarterTurn * static_cast<float>(step) / static_cast<float>(steps);
  return step == steps ? Vec2(0, 1) : Vec2(std::cos(angle), std::sin(angle));
}

// One level of a bevelled box. `tilt` is how far its normals point outwards and upwards.
Ring BoxRing(const Recipe& recipe, Vec3 core, float bevel, int steps, Vec2 tilt) {
  Ring ring;
  for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    for (int step = 0; step <= steps; ++step) {
      // Every other corner runs its arc backwards, so that the ring goes round without a jump.
      // With no bevel the vertices of a corner share one place but keep their own normals, which
      // leaves the edges hard.
      const Vec2 out = OnQuarterCircle(corner.x == corner.y ? step : steps - step, steps) * corner * tilt.x;
      const Vec3 normal(out.x, tilt.y, out.y);
      ring.push_back(recipe.Vertex(core * Vec3(corner.x, 1, corner.y) + normal * bevel, normal));
    }
  }
  ring.push_back(ring.front());
  return ring;
}

void TaperAndLean(Surface& box, Vec3 size, Vec2 taper, Vec2 lean) {
  box.ForEachVertex([&](MeshVertex& vertex) {
    const float height = vertex.position.y / size.y + 0.5f;
    const Vec2 across(vertex.position.x, vertex.position.z);
    const Vec2 share = glm::max(Lerp(Vec2(1), taper, height), 1e-4f);
    // The sideways move for each unit of height, by which the normal tips. A side at x = 1 of a
    // box 2 high with taper 0.5 has slope -0.25, so its normal (1, 0) becomes (1, 0.25) before it
    // is normalized.
    const Vec2 slope = (across * (taper - 1.0f) + lean) / size.y;
    const Vec2 moved = across * share + lean * height;
    const Vec2 out(vertex.normal.x, vertex.normal.z);
    vertex.position = {moved.x, vertex.position.y, moved.y};
    vertex.normal = Normalized({out.x, vertex.normal.y - glm::dot(out, slope), out.y});
  });
}

struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
  Vec2 mitre;  // The move that pushes both of its sides out by 1.
};

// A closed row, in which a hard corner comes twice.
std::vector<OutlinePoint> ReadOutline(const Recipe& recipe) {
  std::vector<Vec3> path;
  for (const Vec2& point : Read<std::vector<Vec2>>(recipe.size)) {
    // Skips a repeated point, also a last one that closes the outline by hand: a side without
    // length has no normal.
    if (path.empty() || (path.back() != Vec3(point, 0) && path.front() != Vec3(point, 0))) path.emplace_back(point, 0);
  }
  if (path.size() < 3) recipe.size.Fail("an outline needs three points");
  path = RoundCorners(path, recipe.Rounding("corners", INFINITY), true);

  const size_t count = path.size();
  float area = 0;
  // Adds up to twice the signed area. Its sign tells which way the outline runs, so that side
  // normals point outwards for either order.
  for (size_t i = 0; i < count; ++i) area += glm::cross(path[i], path[(i + 1) % count]).z;
  const auto sideNormal = [&](size_t i) {
    return Vec2(Normalized(glm::cross(path[(i + 1) % count] - path[i], Vec3(0, 0, area < 0 ? -1 : 1))));
  };

  const float crease = ReadOr(recipe.node, "crease", 35.0f);
  std::vector<OutlinePoint> outline;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = sideNormal((i + count - 1) % count);
    const Vec2 after = sideNormal(i);
    // At a right angle, (1, 0) and (0, 1) give (1, 1), which moves both sides by 1. The floor of
    // 0.3 limits the reach of a very sharp corner.
    const Vec2 mitre = (before + after) / std::max(0.3f, 1 + glm::dot(before, after));
    if (IsSmooth(before, after, crease)) {
      outline.push_back({path[i], glm::normalize(mitre), mitre});
    } else {
      outline.push_back({path[i], before, mitre});
      outline.push_back({path[i], after, mitre});
    }
  }
  outline.push_back(outline.front());
  return outline;
}

Ring Facing(Ring ring, Vec3 normal) {
  for (MeshVertex& vertex : ring) vertex.normal = normal;
  return ring;
}

}  // namespace

Surface Box(const Recipe& recipe) {
  const auto size = Read<Vec3>(recipe.size);
  const float least = std::min({size.x, size.y, size.z});
  if (least <= 0) recipe.size.Fail("a box's sizes must be above 0");
  // A bevel that makes the shape, as on a cushion or a head, is kept from afar too.
  const float written = glm::clamp(ReadOr(recipe.node, "bevel", 0.0f), 0.0f, least / 2);
  // From afar a small bevel is dropped: for a 1 by 1 by 1 box the limit is about 0.21, so 0.2 goes
  // and 0.3 stays.
  const float bevel = recipe.coarse && written < 0.12f * glm::length(size) ? 0 : written;
  const int steps = bevel > 0 && !recipe.coarse ? recipe.Count("round", 1, 1) : 1;

  std::vector<Ring> rings;
  for (const float side : {-1.0f, 1.0f}) {
    for (int step = 0; step <= steps; ++step) {
      // From the bottom up, the normals tilt from straight down to level, then from level to
      // straight up. One step gives four rings.
      const Vec2 tilt = OnQuarterCircle(side < 0 ? steps - step : step, steps) * Vec2(1, side);
      rings.push_back(BoxRing(recipe, (size / 2.0f - bevel) * Vec3(1, side, 1), bevel, steps, tilt));
    }
  }

  Surface box;
  box.AddPolygon(rings.front());
  for (size_t i = 1; i < rings.size(); ++i) box.AddBand(rings[i - 1], rings[i]);
  box.AddPolygon(rings.back());
  TaperAndLean(box, size, ReadOr(recipe.node, "taper", Vec2(1)), ReadOr(recipe.node, "lean", Vec2()));
  return box;
}

Surface Extrusion(const Recipe& recipe) {
  const std::vector<OutlinePoint> outline = ReadOutline(recipe);
  const float half = Read<float>(recipe.node["depth"]) / 2;
  const float bevel = recipe.Rounding("bevel", half);
  const auto ringAt = [&](float z, float inset) {
    Ring ring;
    for (const OutlinePoint& point : outline) {
      ring.push_back(recipe.Vertex({point.position - point.mitre * inset, z}, {point.normal, 0}));
    }
    return ring;
  };

  Surface extrusion;
  // A depth of 0.4 with a bevel of 0.05 has its sides from -0.15 to 0.15 and its smaller caps at
  // -0.2 and 0.2.
  extrusion.AddBand(ringAt(bevel - half, 0), ringAt(half - bevel, 0));
  for (const float side : {-1.0f, 1.0f}) {
    const Ring cap = Facing(ringAt(side * half, bevel), {0, 0, side});
    extrusion.AddBand(ringAt(side * (half - bevel), 0), cap);
    extrusion.AddPolygon(cap);
  }
  return extrusion;
}

Surface Tube(const Recipe& recipe) {
  const bool closed = ReadOr(recipe.node, "closed", false);
  std::vector<Vec3> path = Read<std::vector<Vec3>>(recipe.size);
  if (path.size() < 2) recipe.size.Fail("a tube needs two points");
  const DataNode& radius = recipe.node["radius"];
  const auto radii = radius.IsList() ? Read<std::vector<float>>(radius) : std::vector(path.size(), Read<float>(radius));
  if (radii.size() != path.size()) radius.Fail("expected one radius for each point");
  // Comes after the check above, as rounding may change the number of points.
  path = RoundCorners(path, recipe.Rounding("corners", INFINITY), closed);

  const size_t last = path.size() - 1;
  const int sides = recipe.Count("sides", 6, 3);
  Surface tube;
  Ring previous;
  Vec3 across = LookRotation(path[1] - path[0]) * axis::up;
  // A closed tube takes one more step, back at point 0, to join its end to its start.
  for (size_t step = 0; step <= last + closed; ++step) {
    const size_t i = step % path.size();
    const Vec3 in = Normalized(path[i] - path[i > 0 ? i - 1 : closed * last]);
    const Vec3 out = Normalized(path[i < last ? i + 1 : !closed * last] - path[i]);
    const Vec3 along = Normalized(in + out);
    // Carried on from ring to ring, so that the tube does not twist.
    across = Normalized(across - along * glm::dot(across, along));

    // Spreads the radii over the rounded path: with 3 radii and 5 points, point 1 lies at 0.5,
    // midway between the first two.
    const float place = static_cast<float>(i * (radii.size() - 1)) / static_cast<float>(last);
    const float width =
        Lerp(radii[static_cast<size_t>(place)], radii[std::lround(std::ceil(place))], glm::fract(place));
    const Vec3 bend = Normalized(out - in) * glm::length(in) * glm::length(out);
    // The ring lies in the plane that halves the bend, so it is stretched along the bend to keep
    // the tube's width. A right angle gives 1 / 0.707 - 1, about 0.41; the floor of 0.5 stops at
    // twice the width.
    const float widening = 1 / std::max(0.5f, glm::length(in + out) / 2) - 1;

    Ring ring;
    for (int side = 0; side <= sides; ++side) {
      const Vec3 normal = glm::angleAxis(4 * quarterTurn * (side % sides + 0.5f) / sides, along) * across;
      ring.push_back(recipe.Vertex(path[i] + (normal + bend * glm::dot(normal, bend) * widening) * width, normal));
    }
    if (step > 0) tube.AddBand(previous, ring);
    if (!closed && (i == 0 || i == last)) tube.AddPolygon(Facing(ring, i == 0 ? -along : along));
    previous = std::move(ring);
  }
  return tube;
}

}  // namespace engine::shapes
