/*
 * Checks meshes that are built from short YAML texts by measuring the result, not by comparing it
 * with stored geometry. FromYaml turns a text into a mesh, a mesh asset or a sprite, and the tests
 * then look at volume, bounds, triangle counts, error text or drawn pixels.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "support/Fixtures.h"

namespace engine {
namespace {

using test::IsNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T = Mesh>
T FromYaml(const std::string& yaml) {
  return Read<T>(DataNode::ParseYaml(yaml, "Thing.model.yaml"));
}

// Right only for a surface that is closed and faces outwards all over.
float Volume(const MeshGeometry& geometry) {
  // Adds up the signed tetrahedra between one fixed point and each triangle. A triangle wound the
  // wrong way counts negative, so inward faces lower the sum.
  float volume = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    // The shift moves that fixed point off the shapes' own planes. On a closed surface it changes
    // nothing, but a missing face that lies in a plane through the origin would otherwise add zero
    // and go unnoticed.
    const auto corner = [&](size_t n) { return geometry.vertices[geometry.indices[i + n]].position + Vec3(3, 5, 7); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Mesh, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
  constexpr float pi = glm::pi<float>();
  // The volumes are worked out by hand: the capsule is a ball of 4 pi / 3 and a cylinder of height
  // 3 - 2 = 1, so 7 pi / 3. The two outlines with corners cut out run in opposite directions, and
  // the scale of -1 turns the winding over, yet all must come out positive.
  const struct {
    const char* yaml;
    float volume;
    Vec3 size;
  } cases[] = {
      {"{box: [1, 2, 3]}", 6, {1, 2, 3}},
      {"{box: 2, bevel: 1, round: 16}", 4 * pi / 3, {2, 2, 2}},
      {"{box: 1, taper: 0, lean: [0.2, 0]}", 1.0f / 3, {1, 1, 1}},
      {"{cylinder: [1, 2], sides: 64, bevel: 0.02}", 2 * pi, {2, 2, 2}},
      {"{cone: [1, 3], sides: 64}", pi, {2, 3, 2}},
      {"{capsule: [1, 3], sides: 64, rings: 16}", 7 * pi / 3, {2, 3, 2}},
      {"{sphere: [1, 2, 0.5], sides: 64, rings: 32}", 4 * pi / 3, {2, 4, 1}},
      {"{torus: [2, 0.5], sides: 64, rings: 48}", pi * pi, {5, 1, 5}},
      {"{lathe: [[0, 0], [1, 0], [1, 1, red], [0, 4]], sides: 64}", 2 * pi, {2, 4, 2}},
      {"{extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 10, {3, 2, 2}},
      {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1, bevel: 0.02}", 3, {2, 2, 1}},
      {"{tube: [[0, 0, 0], [0, 2, 0], [2, 2, 0]], radius: 0.5, sides: 64}", pi, {2.5f, 2.5f, 1}},
      {"{box: 1, at: [2, 0, 1], mirror: xz}", 4, {5, 1, 3}},
      {"{shapes: [{box: [1, 2, 3], scale: [-1, 1, 1]}], turn: [0, 90, 0], repeat: [2, [0, 3, 0]]}", 12, {3, 5, 1}},
  };
  for (const auto& [yaml, volume, size] : cases) {
    const Mesh mesh = FromYaml(yaml);
    // Flat facets cut a little off round shapes: 64 corners on a circle enclose about 0.16% less
    // than the circle does.
    EXPECT_NEAR(Volume(mesh.Geometry()), volume, volume * 0.015f) << yaml;
    EXPECT_THAT(mesh.GetBounds().Size(), IsNear(size, 0.02f)) << yaml;
  }
}

TEST(Mesh, StaysLean) {
  // A box has 12 triangles, and each skipped side saves two.
  EXPECT_EQ(FromYaml("{box: 1, skip: [bottom, back]}").TriangleCount(), 8);
  const Mesh bevelled = FromYaml("{box: 0.3, bevel: 0.01}");
  // Six sides and twelve edges of two triangles each, and eight corners of one: 12 + 24 + 8 = 44.
  // Three vertices at each corner are enough only if sides and bevels share them.
  EXPECT_EQ(bevelled.TriangleCount(), 44);
  EXPECT_EQ(bevelled.Geometry().vertices.size(), 24u);
  EXPECT_EQ(bevelled.CoarseGeometry()->indices.size(), 12u * 3);
}

TEST(Mesh, AMistakeNamesItsLine) {
  for (const char* shape : {"{box: 1, sides: 4}", "{cube: 1}", "{sphere: 1, sides: 0}", "{lathe: [[1, 0]]}",
                            "{box: 1, at: 0, on: 0}", "{label: 1, picture: Image/None}", "{box: 1, mirror: w}"}) {
    EXPECT_THAT([&] { FromYaml(std::string("shapes:\n  - box: 1\n  - ") + shape); },
                ThrowsMessage<AssetError>(HasSubstr("Thing.model.yaml:3")))
        << shape;
  }
}

TEST(MeshRenderer, BoundsFollowPoseAndMeshWhileInactiveAndLeaveOutShadows) {
  SceneObject& parent = test::Make(R"(
    active: false
    children:
      - name: Model
        at: [1, 0, 0]
        MeshRenderer: {mesh: {shapes: [{box: [1, 2, 3], on: 0}, {shadow: [9, 9]}]}})");
  MeshRenderer& renderer = *parent.Child(0).GetComponent<MeshRenderer>();
  // The box stands on 0, so its lowest point is 0 and not -1, and x starts at 1 - 0.5. The shadow,
  // 9 wide, would have pushed it out to -3.5.
  EXPECT_THAT(renderer.WorldBounds().min, IsNear(Vec3(0.5f, 0, -1.5f), 1e-4f));

  parent.SetEuler({0, 90, 0});
  // The turn carries the model from x = 1 to z = -1 and swaps the box's width and depth: x starts
  // at -3 / 2, z at -1 - 0.5.
  EXPECT_THAT(renderer.WorldBounds().min, IsNear(Vec3(-1.5f, 0, -1.5f), 1e-4f));
  renderer.SetMesh(FromYaml<Asset<Mesh>>("{box: 4}"));
  EXPECT_THAT(renderer.WorldBounds().Size(), IsNear(Vec3(4), 1e-4f));
}

TEST(MeshPicture, ShowsTheFrontUprightOnAClearGround) {
  const Bitmap picture = FromYaml<Sprite>(R"(
    model:
      view: [0, 0]
      mesh:
        glow: 1
        shapes:
          - {box: [1, 2, 1], color: blue}
          - {label: [1, 1], at: [0, 0, -0.51], picture: {rect: [128, 64], at: [0, 32], color: red}})")
                             .ToBitmap(64, 64);
  // Rows count downwards, so row 24 is above the middle and row 40 below it. A picture drawn
  // upside down would swap the two colours.
  EXPECT_EQ(picture.At(32, 24), Pixel(255, 0, 0, 255));
  EXPECT_EQ(picture.At(32, 40), Pixel(0, 0, 255, 255));
  EXPECT_EQ(picture.At(4, 32).a, 0);
}

}  // namespace
}  // namespace engine
