/*
 * Draws small scenes and checks the result by its pixels and by the frame's count of calls and
 * triangles. The fixture sets the screen size and the camera, Draw keeps the picture, and Seen
 * looks up the pixel where a world point landed. Seen reads the last picture kept, so a change to
 * the scene shows only after another Draw. Expected values are mostly taken relative to an empty
 * frame or to another spot in the same picture.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "support/Fixtures.h"

namespace engine {
namespace {

class Drawing : public testing::Test {
 protected:
  Drawing() {
    platform::SetScreenSize({640, 360});
    test::Make("{at: [0, 1, -4], Camera: {}}");
  }

  FrameStatistics Draw() {
    // Taking the picture draws the frame, so the statistics have to be read after it.
    picture = TakeScreenshot();
    return FrameStatistics::Latest();
  }

  glm::ivec3 Seen(Vec3 point, glm::ivec2 aside = {}) const {
    const glm::ivec2 pixel = glm::ivec2(Camera::Main()->WorldToScreen(point)) + aside;
    // Screen points count y from the bottom and the picture counts rows from the top: at a height
    // of 360, y 0 is row 359. A positive aside therefore goes up.
    return picture.At(pixel.x, picture.height - 1 - pixel.y);
  }

  Bitmap picture;
};

TEST_F(Drawing, CopiesShareOneCallAndWhatCannotBeSeenIsLeftOut) {
  const FrameStatistics empty = Draw();
  test::WriteAsset("Tin.model.yaml", "{box: 0.1}");
  // This makes 200 tins, half of them behind the camera at z -10. The 100 in view share one call
  // in spite of their different tints, at 12 triangles a box.
  test::Make(R"(
    children:
      - each: {x: 10, y: 10, z: [0, -10]}
        at: [$(x * 0.2 - 0.9), $(y * 0.2), $z]
        MeshRenderer: {mesh: Tin, tint: [1, $(x / 10), 0]})");
  EXPECT_EQ(Draw().drawCalls, empty.drawCalls + 1);
  EXPECT_EQ(Draw().triangles, empty.triangles + 100 * 12);

  // It covers the left half, and reaches back past the eye.
  SceneObject& wall = test::Make(
      "{at: [0, 0, -1], MeshRenderer: {castsShadow: false, mesh: {quad: [20, 20], at: [-10, 0, 0]}}, turn: [0, -30, "
      "0]}");
  // The wall adds its own 2 triangles and hides the left 50 tins.
  EXPECT_EQ(Draw().triangles, empty.triangles + 2 + 50 * 12);
  wall.GetComponent<MeshRenderer>()->tint.a = 0.5f;
  EXPECT_GT(Draw().triangles, 100 * 12) << "Glass hides nothing";
}

TEST_F(Drawing, AnOutlineGoesRoundTheWholeFigureAndBlendsOnce) {
  // A black backdrop leaves the green channel to the outline alone.
  test::Make("{at: [0, 1, 2], MeshRenderer: {mesh: {quad: 20, color: black, glow: 1}}}");
  SceneObject& figure = test::Make(R"(
    Outline: {color: [0, 1, 0, 0.5], width: 10}
    children:
      - {at: [0, 0.5, 0.5], MeshRenderer: {mesh: {box: 1, color: red, glow: 1}}}
      - {at: [0, 1.5, 0.5], scale: [-1, 1, 1], MeshRenderer: {mesh: {box: 1, color: red, glow: 1}}})");
  platform::SetScreenSize({1280, 720});
  Draw();
  // Half of full green over black is 128. Blending the strokes of both boxes here would give 191.
  EXPECT_NEAR(Seen({0.5f, 1, 0}, {2, 0}).g, 128, 3) << "Where two strokes overlap";
  EXPECT_NEAR(Seen({0.5f, 2, 0}, {1, 1}).g, 128, 20) << "At a hard corner";
  EXPECT_EQ(Seen({0.5f, 1, 0}, {9, 0}).g, 0);
  EXPECT_EQ(Seen({0, 1, 0}), glm::ivec3(255, 0, 0)) << "At the joint";
  EXPECT_EQ(Seen({0, 1.5f, 0}), glm::ivec3(255, 0, 0)) << "On the mirrored part";

  figure.GetComponent<Outline>()->SetEnabled(false);
  Draw();
  EXPECT_EQ(Seen({0.5f, 1, 0}, {2, 0}).g, 0);
}

TEST_F(Drawing, LabelsAndTexturesStandUprightAndATextureCanBeSwapped) {
  test::Make(R"(
    at: [-1, 1, 0]
    MeshRenderer: {mesh: {label: 1, glow: 1, picture: {rect: [64, 64], at: [-32, 32], color: red}}})");
  MeshRenderer& board = *test::Make("{at: [1, 1, 0], MeshRenderer: {mesh: {quad: 1}, material: {unlit: true}}}")
                             .GetComponent<MeshRenderer>();
  // The second round puts a new picture on a board already drawn, so a texture kept from the first
  // would still show red.
  for (const Pixel& color : {Pixel(255, 0, 0, 255), Pixel(0, 0, 255, 255)}) {
    Bitmap advert(2, 2);
    advert.At(0, 0) = color;
    board.SetTexture(std::make_shared<Bitmap>(advert));
    Draw();
    // The point is in the upper left of the board, where the picture's first pixel belongs if it
    // stands upright.
    EXPECT_EQ(Seen({0.65f, 1.35f, 0}), glm::ivec3(color));
  }
  EXPECT_EQ(Seen({-1.25f, 1.25f, 0}), glm::ivec3(255, 0, 0));
}

TEST_F(Drawing, SceneryCastsShadowsAndLampsLightTheNight) {
  test::Make("{MeshRenderer: {mesh: {tiles: 40, tile: 40, color: '#A0A0A0'}}}");
  // The lamp hangs over the sunny spot with a range of 3. The shaded spot is 4.1 from it and gets
  // none of its light.
  const Vec3 shaded(-2, 0, 0), sunny(2, 0, 0);
  test::Make("{at: [2, 1, 0], Lamp: {range: 3}}");
  SceneObject& cloud = test::Make("{MeshRenderer: {mesh: {box: 1.5}}}");
  // Placed along the line to the sun, the cloud throws its shadow on the shaded spot whatever the
  // sun's direction.
  cloud.SetPosition(shaded + lighting::Settings().towardsSun * 6.0f);
  Draw();
  const int day = Seen(sunny).r;
  EXPECT_LT(Seen(shaded).r, day - 30);

  cloud.SetActive(false);
  Draw();
  // With the cloud gone both spots look alike, so the difference before was its shadow, and the
  // lamp hardly counts by day.
  EXPECT_NEAR(Seen(shaded).r, day, 3);

  lighting::SetAmbientColor({0.47f, 0.47f, 0.47f, 0});
  Draw();
  EXPECT_LT(Seen(shaded).r, day / 2);
  EXPECT_GT(Seen(sunny).r, Seen(shaded).r + 40);
}

}  // namespace
}  // namespace engine
