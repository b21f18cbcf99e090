/*
 * Builds plates, tiled floors, bent labels and soft shadows as triangles. Each builder reads its
 * size and options from the recipe, lays out corners and passes them to a Surface, which winds the
 * triangles to suit the corners' normals. Plates and labels stand in the x-y plane and face -z,
 * while tiles and shadows lie in the x-z plane, face up and use the second number of their size
 * along z.
 */
#include "engine/render/shapes/Shapes.h"

namespace engine::shapes {
namespace {

constexpr Vec3 front{0, 0, -1};
constexpr int mostTiles = 20000;
// Heights above the shape's own plane: grout clears its tiles, and a shadow at the same level
// clears both, so none of them fight over depth.
constexpr float groutLift = 0.001f;
constexpr float shadowLift = 0.006f;
constexpr Vec3 shadowColor{0.13f, 0.11f, 0.2f};

// Pictures have their top row first.
Vec2 UvAt(Vec2 point, Vec2 size) { return Vec2(point.x, -point.y) / size + 0.5f; }

// Centred on the origin, so that UvAt maps the corners to exactly 0 and 1.
std::vector<Vec3> Rectangle(Vec2 size) {
  const Vec2 half = size / 2.0f;
  return {{-half.x, -half.y, 0}, {-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}};
}

Surface Plate(const Recipe& recipe, const std::vector<Vec3>& outline, Vec2 size) {
  Ring corners;
  for (const Vec3& point : outline) {
    corners.push_back(recipe.Vertex(point, front));
    corners.back().uv = UvAt(point, size);
  }
  Surface plate;
  plate.AddPolygon(corners);
  return plate;
}

// Its first texture coordinate runs across its shorter side.
void AddFloorPatch(Surface& floor, const MeshVertex& paint, Rect patch) {
  const auto corner = [&](Vec2 share) {
    const Vec2 point = glm::mix(patch.min, patch.max, share);
    MeshVertex vertex = paint;
    vertex.position += Vec3(point.x, 0, point.y);
    vertex.uv.x = patch.Size().x < patch.Size().y ? share.x : share.y;
    return vertex;
  };
  floor.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

// The thinnest wash that turns one colour into another. Grout is laid so, that it can fade with distance and lets the
// shadows on the floor through.
Vec4 Wash(Vec3 from, Vec3 to) {
  // Blending gives from * (1 - alpha) + wash * alpha, and alpha must be large enough to keep the
  // wash within 0 to 1. Going from 0.8 to 0.4 needs 0.4 / 0.8 = 0.5, with a wash of 0.8 - 0.4 /
  // 0.5 = 0. The lower clamp keeps the division defined when both colours are equal.
  const Vec3 needed = glm::max((from - to) / glm::max(from, 0.01f), (to - from) / glm::max(1.0f - from, 0.01f));
  const float alpha = glm::clamp(std::max({needed.x, needed.y, needed.z}), 0.01f, 0.99f);
  return {from + (to - from) / alpha, alpha};
}

// -1 to 1, and the same in every run.
float Unevenness(int column, int row) {
  return glm::fract(std::sin(column * 12.9898f + row * 78.233f) * 437.5f) * 2 - 1;
}

}  // namespace

Surface Quad(const Recipe& recipe) {
  const auto size = Read<Vec2>(recipe.size);
  // The radius needs no limit here, because RoundCorners stops each arc short of the middle of a
  // side.
  return Plate(recipe, RoundCorners(Rectangle(size), recipe.Rounding("corners", INFINITY), true), size);
}

Surface Disc(const Recipe& recipe) {
  // Two different radii make an ellipse.
  const auto radius = Read<Vec2>(recipe.size);
  const int sides = recipe.Count("sides", 12, 3);
  std::vector<Vec3> outline;
  for (int side = 0; side < sides; ++side) {
    const float angle = glm::two_pi<float>() * side / sides;
    outline.emplace_back(Vec2(std::sin(angle), std::cos(angle)) * radius, 0);
  }
  return Plate(recipe, outline, radius * 2.0f);
}

Surface Tiles(const Recipe& recipe) {
  const auto size = Read<Vec2>(recipe.size);
  // Tiles stretch to fill the size exactly: 5 units at 1.5 a tile round to 3 tiles of 1.67 each.
  const Vec2 count = glm::max(glm::round(size / ReadOr(recipe.node, "tile", Vec2(1))), 1.0f);
  // Written as a negation so that a count that is not a number fails too.
  if (!(count.x * count.y <= mostTiles)) recipe.size.Fail("that is too many tiles");
  auto colors = ReadOr(recipe.node, "stripes", std::vector<Color>());
  if (colors.empty()) colors.push_back(Color::FromVec4(recipe.paint.color));
  const float vary = ReadOr(recipe.node, "vary", 0.02f);
  const auto cornerOf = [&](float column, float row) { return (Vec2(column, row) / count - 0.5f) * size; };

  Surface floor;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      MeshVertex paint = recipe.Vertex({}, axis::up);
      // Colours advance by one along both axes, so two make a chequerboard and three make diagonal
      // stripes. The variation leaves alpha alone.
      paint.color = colors[(row + column) % colors.size()].ToVec4() * Vec4(Vec3(1 + vary * Unevenness(column, row)), 1);
      AddFloorPatch(floor, paint, {cornerOf(column, row), cornerOf(column + 1, row + 1)});
    }
  }

  if (const DataNode* grout = recipe.node.Find("grout")) {
    const float half = ReadOr(recipe.node, "gap", 0.015f) / 2;
    MeshVertex paint = recipe.Vertex(axis::up * groutLift, axis::up);
    // One wash serves the whole floor, worked out against the colour halfway between the first and
    // last stripe.
    paint.color = Wash(Lerp(colors.front(), colors.back(), 0.5f).ToVec4(), Read<Color>(*grout).ToVec4());
    paint.finish = {};
    const auto addLine = [&](Vec2 from, Vec2 to, Vec2 width) {
      AddFloorPatch(floor, paint, {from - width, to + width});
    };
    // Starting at 1 lays lines between tiles only, not along the outer edges.
    for (int row = 1; row < count.y; ++row) addLine(cornerOf(0, row), cornerOf(count.x, row), {0, half});
    for (int column = 1; column < count.x; ++column) addLine(cornerOf(column, 0), cornerOf(column, count.y), {half, 0});
  }
  return floor;
}

Surface Label(const Recipe& recipe) {
  const Vec2 size = recipe.labelSize;
  const float radius = ReadOr(recipe.node, "bend", 0.0f);
  if (radius <= 0) return Plate(recipe, Rectangle(size), size);

  constexpr float radiansInStrip = 0.5f;
  // Each strip turns by at most half a radian until the limit of 16 is reached: 0.33 wide on a
  // radius of 0.1 is 3.3 radians, hence 7 strips.
  const int strips = std::clamp(static_cast<int>(std::ceil(size.x / radius / radiansInStrip)), 1, 16);
  // The strips touch the can's circle from outside rather than cut into it.
  const float reach = radius / std::cos(size.x / radius / strips / 2);
  Ring edges[2];
  for (int i = 0; i <= strips; ++i) {
    const float x = (static_cast<float>(i) / strips - 0.5f) * size.x;
    const Vec3 out(std::sin(x / radius), 0, -std::cos(x / radius));
    for (const int upper : {0, 1}) {
      const float y = (upper - 0.5f) * size.y;
      // The circle's centre lies at z = radius, so the label's middle stays near the origin and
      // its ends curl back towards +z. Texture coordinates follow the width along the arc, which
      // keeps the picture evenly spread.
      edges[upper].push_back(recipe.Vertex(out * reach + Vec3(0, y, radius), out));
      edges[upper].back().uv = UvAt({x, y}, size);
    }
  }
  Surface label;
  label.AddBand(edges[0], edges[1]);
  return label;
}

Surface Shadow(const Recipe& recipe) {
  const auto size = Read<Vec2>(recipe.size);
  const float soft = ReadOr(recipe.node, "soft", 0.25f);
  const float strength = ReadOr(recipe.node, "strength", 0.3f);
  // Capped at half of each side, so that the core can shrink to a line or a point but not turn
  // inside out.
  const float inset = std::min({soft / 2, size.x / 2, size.y / 2});

  const auto ringAt = [&](float reach, float share) {
    Ring ring;
    // Four corners of three points each, at 0, 45 and 90 degrees into the turn; the thirteenth
    // point repeats the first to close the bands.
    for (int i = 0; i <= 12; ++i) {
      const int corner = i % 12 / 3;
      const float angle = glm::radians(90.0f * corner + 45.0f * (i % 3));
      const Vec2 core = (size / 2.0f - inset) * Vec2(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
      const Vec2 point = core + Vec2(std::cos(angle), std::sin(angle)) * reach;
      ring.push_back({{point.x, shadowLift, point.y}, axis::up, Vec4(shadowColor, strength * share), Vec4()});
    }
    return ring;
  };
  // For a size of 1 by 1 and the usual softness of 0.25, the core ends 0.375 from the centre, the
  // middle ring at about 0.58 and the clear edge at 0.75. At reach 0 the three points of a corner
  // coincide, and Surface drops the repeats and empty triangles.
  const Ring core = ringAt(0, 1);
  const Ring middle = ringAt((inset + soft) * 0.55f, 0.28f);
  Surface shadow;
  shadow.AddPolygon(core);
  shadow.AddBand(core, middle);
  shadow.AddBand(middle, ringAt(inset + soft, 0));
  return shadow;
}

}  // namespace engine::shapes
