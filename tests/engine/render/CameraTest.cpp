/*
 * Checks that a camera's conversions between world and screen agree with each other, and that
 * virtual cameras steer the view as they are switched on and off. CameraBrain moves the real
 * camera to the view in charge, at once for the first and over blendSeconds for a later one, so
 * those cases read the camera's position after a given time.
 */
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace engine {
namespace {

using test::IsNear;

TEST(Camera, RaysScreenPointsAndTheProjectionAgreeInEveryShape) {
  test::Make("{at: [1, 2, 3], turn: [20, 70, 0], Camera: {}}");
  const Camera& camera = *Camera::Main();
  // Taken before the loop changes the screen, as the least that a taller or wider shape has to
  // show.
  const Vec2 designed = camera.HalfExtent();
  for (const Vec2& screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2400, 1080)}) {
    platform::SetScreenSize(screen);
    // The point is to the right, above and 4 ahead of the camera, so it belongs in the upper
    // right, with its depth as z. A flipped axis would show at once.
    const Vec3 point = camera.Object().ToWorld({1, 0.5f, 4});
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_GT(onScreen.x, screen.x / 2);
    EXPECT_GT(onScreen.y, screen.y / 2);
    EXPECT_NEAR(onScreen.z, 4, 1e-4f);

    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point, 1e-3f));
    const Vec4 clip = camera.ViewProjectionMatrix() * Vec4(point, 1);
    // Clip space runs from -1 to 1, so adding 1 and halving gives the share of the screen, which
    // its size turns into pixels.
    EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) / 2.0f * screen, IsNear(Vec2(onScreen), 0.05f));
    EXPECT_TRUE(glm::all(glm::greaterThan(camera.HalfExtent(), designed - 1e-4f))) << "No shape sees less than 16:9";
  }
}

TEST(CameraBrain, CutsToTheFirstViewAndBlendsToTheNextAndBack) {
  SceneObject& camera = test::Make("{Camera: {}, CameraBrain: {blendSeconds: 0.8}}");
  const CameraBrain& brain = *camera.GetComponent<CameraBrain>();
  test::Make("{at: [0, 2, 0], VirtualCamera: {}}");
  VirtualCamera& counter =
      *test::Make("{at: [10, 2, 0], VirtualCamera: {enabled: false, fieldOfView: 40}}").GetComponent<VirtualCamera>();
  test::RunFrames();
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(camera.Position(), Vec3(0, 2, 0));

  counter.SetEnabled(true);
  EXPECT_TRUE(brain.IsBlending());
  test::RunSeconds(0.2f);
  // A quarter of the blend has passed. Easing in gives 10 * (3 / 16 - 2 / 64) = 1.56, while an
  // even pace would give 2.5 and fail.
  EXPECT_NEAR(camera.Position().x, 1.6f, 0.3f);
  test::RunSeconds(0.65f);
  EXPECT_FALSE(brain.IsBlending());
  EXPECT_EQ(camera.Position().x, 10);
  EXPECT_EQ(Camera::Main()->fieldOfView, 40);

  counter.SetEnabled(false);
  // Half of the way back, at about x 5. Switching on again must start from there and not from
  // either end.
  test::RunSeconds(0.4f);
  counter.SetEnabled(true);
  test::RunFrames();
  EXPECT_NEAR(camera.Position().x, 5, 0.5f) << "A blend that is cut short goes on from where the view is";
}

TEST(VirtualCamera, ALookAtTurnsItsOwnObjectWhichThenStays) {
  SceneObject& head = test::Make("{at: [0, 1.7, 0], VirtualCamera: {lookOffset: [0, 0.25, 0]}}");
  VirtualCamera& eyes = *head.GetComponent<VirtualCamera>();
  eyes.lookAt = test::Make("{at: [1, 0, -1]}");
  test::RunSeconds(0.3f);
  EXPECT_NEAR(head.Right().y, 0, 1e-4f);
  test::RunSeconds(1);
  eyes.lookAt = nullptr;
  test::RunFrames(2);
  // The offset lifts the aim to y 0.25, which is 1.45 below the head at 1.7. The direction
  // outlasts the target, which was taken away two frames before.
  EXPECT_THAT(head.Forward(), IsNear(Normalized({1, -1.45f, -1}), 1e-4f));
}

}  // namespace
}  // namespace engine
