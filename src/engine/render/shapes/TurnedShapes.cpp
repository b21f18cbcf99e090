/*
 * Makes round shapes by turning a profile, a row of points beside the y axis, about that axis. The
 * shape functions differ in the profile they build; Turn then skins it in upright strips. Nothing
 * closes the ends of a profile, so a solid shape has to start and finish on the axis or, like the
 * torus, where it began.
 */
#include "engine/render/shapes/Shapes.h"

namespace engine::shapes {
namespace {

// x is the distance from the axis.
struct ProfilePoint {
  Vec2 position;
  Vec2 normal;
  std::optional<Color> color;
};
using Profile = std::vector<ProfilePoint>;

Surface Turn(const Recipe& recipe, const Profile& profile) {
  const int sides = recipe.Count("sides", 10, 3);
  const float arc = ReadOr(recipe.node, "arc", 360.0f);
  const auto stripes = ReadOr(recipe.node, "stripes", std::vector<Color>());

  const auto meridian = [&](int index, int side) {
    // A flat side faces the front, and a whole turn ends exactly where it began.
    const float share = arc >= 360 ? (index % sides + 0.5f) / sides : static_cast<float>(index) / sides - 0.5f;
    const Vec3 out(std::sin(glm::radians(arc * share)), 0, -std::cos(glm::radians(arc * share)));
    Ring row;
    for (const auto& [position, normal, color] : profile) {
      row.push_back(recipe.Vertex(out * position.x + axis::up * position.y, out * normal.x + axis::up * normal.y));
      if (!stripes.empty()) row.back().color = stripes[side % stripes.size()].ToVec4();
      if (color) row.back().color = color->ToVec4();
    }
    return row;
  };

  Surface surface;
  // Both edges of a strip take its own stripe colour, so neighbours meet in a hard line, not a
  // blend. An arc of 90 runs from -45 to 45 degrees, and its cut ends stay open.
  for (int side = 0; side < sides; ++side) surface.AddBand(meridian(side, side), meridian(side + 1, side));
  return surface;
}

// Angles are degrees up from the horizontal.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
  for (int step = 0; step <= steps; ++step) {
    const float degrees = from + (to - from) * static_cast<float>(step) / static_cast<float>(steps);
    const float out = std::abs(degrees) == 90 ? 0 : std::cos(glm::radians(degrees));
    const Vec2 normal(out, std::sin(glm::radians(degrees)));
    profile.push_back({center + normal * radius, normal});
  }
}

// Points to the right of the way from one to the other, so a profile that runs upwards faces away
// from the axis: (1, -1) to (1, 1) gives (1, 0).
Vec2 NormalBetween(Vec2 from, Vec2 to) { return Normalized({to.y - from.y, from.x - to.x, 0}); }

Surface Frustum(const Recipe& recipe, float usualTopShare) {
  const auto size = Read<Vec2>(recipe.size);
  const Vec2 foot(size.x, -size.y / 2);
  const Vec2 top(ReadOr(recipe.node, "top", size.x * usualTopShare), size.y / 2);
  const float bevel = recipe.Rounding("bevel", std::min(size.x, size.y / 2));
  const Vec2 normal = NormalBetween(foot, top);
  const Vec2 rise = Vec2(-normal.y, normal.x) * bevel;
  const auto inset = [bevel](Vec2 rim) { return Vec2(std::max(0.0f, rim.x - bevel), rim.y); };
  // Each rim has a point on the flat end and one on the side, with the bevel between them. Radius
  // 1, height 2 and bevel 0.1 put the foot's at (0.9, -1) and (1, -0.9). A pointed top keeps its
  // tip.
  return Turn(recipe, {{{0, foot.y}, {0, -1}},
                       {inset(foot), {0, -1}},
                       {foot + rise, normal},
                       {top.x > 0 ? top - rise : top, normal},
                       {inset(top), {0, 1}},
                       {{0, top.y}, {0, 1}}});
}

}  // namespace

Surface Cylinder(const Recipe& recipe) { return Frustum(recipe, 1); }

Surface Cone(const Recipe& recipe) { return Frustum(recipe, 0); }

Surface Capsule(const Recipe& recipe) {
  const auto size = Read<Vec2>(recipe.size);
  const float top = ReadOr(recipe.node, "top", size.x);
  const int rings = recipe.Count("rings", 2, 1);
  Profile profile;
  // A radius of 0.5 and a height of 2 centre the arcs at -0.5 and 0.5, so the ends reach -1 and 1.
  // The wall is the band between the arcs.
  AddArc(profile, {0, size.x - size.y / 2}, size.x, -90, 0, rings);
  AddArc(profile, {0, size.y / 2 - top}, top, 0, 90, rings);
  return Turn(recipe, profile);
}

Surface Sphere(const Recipe& recipe) {
  const bool dome = ReadOr(recipe.node, "dome", false);
  Profile profile;
  AddArc(profile, {}, 1, dome ? 0 : -90, 90, recipe.Count("rings", dome ? 3 : 6, 1));
  Surface sphere = Turn(recipe, profile);
  // The sphere is made at radius 1, so the size holds the half-width along each axis.
  sphere.Transform(glm::scale(Mat4(1), Read<Vec3>(recipe.size)));
  return sphere;
}

Surface Torus(const Recipe& recipe) {
  const auto size = Read<Vec2>(recipe.size);
  Profile profile;
  AddArc(profile, {size.x, 0}, size.y, 0, 360, recipe.Count("rings", 6, 3));
  // The sine of 360 degrees in floats is not quite 0; the copy closes the seam exactly.
  profile.back() = profile.front();
  return Turn(recipe, profile);
}

Surface Lathe(const Recipe& recipe) {
  Profile points;
  std::optional<Color> color;
  for (const DataNode& item : recipe.size.Items()) {
    const std::vector<DataNode>& values = item.Items();
    if (values.size() != 2 && values.size() != 3) item.Fail("expected [radius, y] or [radius, y, colour]");
    // Carries on to later points until another colour is given.
    if (values.size() == 3) color = Read<Color>(values[2]);
    points.push_back({{Read<float>(values[0]), Read<float>(values[1])}, {}, color});
  }
  if (points.size() < 2) recipe.size.Fail("a lathe needs two points");

  const float crease = ReadOr(recipe.node, "crease", 50.0f);
  const auto sideNormal = [&](size_t side) { return NormalBetween(points[side].position, points[side + 1].position); };
  const auto normalAt = [&](size_t point, size_t side) {
    const Vec2 own = sideNormal(side);
    // At the axis a side meets its own mirror image.
    Vec2 other = points[point].position.x == 0 ? own * Vec2(-1, 1) : own;
    // Side 2 runs from point 2 to point 3, so it meets side 1 at its start and side 3 at its end.
    if (point > 0 && point + 1 < points.size()) other = sideNormal(point == side ? side - 1 : point);
    return IsSmooth(own, other, crease) ? glm::normalize(own + other) : own;
  };

  Profile profile;
  for (size_t side = 0; side + 1 < points.size(); ++side) {
    // An inner point comes twice, once for each side, so that normals and colours can break there.
    for (const size_t point : {side, side + 1}) {
      profile.push_back({points[point].position, normalAt(point, side), points[side].color});
    }
  }
  return Turn(recipe, profile);
}

}  // namespace engine::shapes
