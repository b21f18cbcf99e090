/*
 * Checks how canvases scale to the screen, in which order they come, and what they really paint.
 * The drawing tests build a small screen from YAML, take a screenshot and compare single pixels
 * with expected colours. Points are chosen close to both sides of an edge, so a shape that is
 * slightly too large or too small fails. The last test does the same for a canvas that stands in
 * the world before a camera.
 */
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameStatistics.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace engine {
namespace {

using test::IsNear;

constexpr Vec3 black{0}, red{1, 0, 0}, green{0, 1, 0};
constexpr glm::ivec2 smallScreen{200, 200};

// The colour at a point counted from the centre, y up.
Vec3 ColorAt(const Bitmap& shot, int x, int y) {
  // Bitmap rows run downwards, so y is turned over. On a 200 pixel screen (0, 0) reads column 100,
  // row 99, and a centred square of 100 ends at 49, with 50 the first pixel outside.
  return Vec3(shot.At(shot.width / 2 + x, shot.height / 2 - 1 - y)) / 255.0f;
}

// A black screen with a pixel to each unit.
SceneObject& MakeScreen(const std::string& children) {
  platform::SetScreenSize(smallScreen);
  return test::Make("{Rect: {}, Canvas: {reference: 200}, Image: {color: '#000000'}, children: [" + children + "]}");
}

TEST(Canvas, FitsTheScreenAtOnceAndFollowsIt) {
  platform::SetScreenSize({960, 720});
  SceneObject& root = test::Make("{Canvas: {}, children: [{Rect: {anchor: top-right, size: 100}}]}");
  const RectTransform& corner = *root.Child(0).GetRect();
  // The width decides here: 960 / 1920 is a scale of 0.5, which makes 720 pixels 1440 units. The
  // corner of 100 units is then 50 pixels wide and starts at 960 - 50 and 720 - 50.
  EXPECT_THAT(root.GetRect()->Size(), IsNear(Vec2(1920, 1440), 0.01f));
  EXPECT_THAT(corner.WorldCorners()[0], IsNear(Vec3(910, 670, 0), 0.01f));

  platform::SetScreenSize({2400, 1080});
  test::RunFrames();
  // On the wide screen the height decides and the scale is 1, so the corner starts at 2400 - 100
  // and 1080 - 100.
  EXPECT_THAT(corner.WorldCorners()[0], IsNear(Vec3(2300, 980, 0), 0.01f));
  // Match 0 follows the width alone: 2400 / 1920 = 1.25, and 1080 / 1.25 = 864. The new size must
  // be there without another frame.
  root.GetComponent<Canvas>()->SetMatch(0);
  EXPECT_THAT(root.GetRect()->Size(), IsNear(Vec2(1920, 864), 0.01f));
}

TEST(Canvas, LiveOnesComeByOrderAndThenByAge) {
  const auto make = [](const std::string& yaml) { return test::Make(yaml).GetComponent<Canvas>(); };
  const auto front = make("Canvas: {order: 5}"), older = make("Canvas: {}"), younger = make("Canvas: {}");
  older->SetEnabled(false);
  EXPECT_THAT(Canvas::Live(), testing::ElementsAre(younger, front));
  // Enabling a canvas again does not make it younger: among equal orders it returns to its place
  // before the one created after it.
  older->SetEnabled(true);
  EXPECT_THAT(Canvas::Live(), testing::ElementsAre(older, younger, front));
}

TEST(CanvasDrawing, ShapesMasksAndFillsCoverWhatTheyShould) {
  struct Case {
    std::string object;
    glm::ivec2 painted, bare;
  };
  // Some cases traced: a fill to the right of 0.3 covers 30 of 100 units, from -50 to -20, so -22
  // is painted and -18 bare. Round fills start at the top, so three quarters clockwise leave the
  // upper left bare. A 20 by 10 sprite keeps its shape and covers 100 by 50. The sliced circle
  // keeps corners of radius 10, so (44, 44) is painted, which a circle stretched to radius 50
  // would miss.
  for (const auto& [object, painted, bare] : std::vector<Case>{
           {"Image: {}", {49, 49}, {50, 49}},
           {"Image: {radius: [40, 0, 0, 0]}", {47, 47}, {-47, 47}},
           {"Image: {border: 6, hollow: true}", {47, 0}, {40, 0}},
           {"Image: {radius: 10, fill: right, fillAmount: 0.3}", {-22, 0}, {-18, 0}},
           {"Image: {fill: clockwise, fillAmount: 0.75}", {-20, -20}, {-20, 20}},
           {"Image: {fill: counterclockwise, fillAmount: 0.25}", {-20, 20}, {20, 20}},
           {"Image: {sprite: {size: [20, 10], layers: [{rect: 99}]}}", {48, 23}, {0, 27}},
           {"Image: {sprite: {size: 20, slice: 9, layers: [{circle: 10}]}}", {44, 44}, {49, 49}},
           {"Text: {text: I, size: 90, color: white}", {0, 20}, {20, 0}},
           {"RectMask: {}, children: [{Rect: {size: 150}, turn: [0, 0, 20], Image: {}}]", {49, 0}, {50, 0}}}) {
    SceneObject& screen = MakeScreen("{Rect: {size: 100}, " + object + "}");
    const Bitmap shot = TakeScreenshot();
    EXPECT_THAT(ColorAt(shot, painted.x, painted.y), IsNear(Vec3(1), 0.02f)) << object;
    EXPECT_THAT(ColorAt(shot, bare.x, bare.y), IsNear(black, 0.02f)) << object;
    // The screens of earlier cases would otherwise still be live in the next screenshot.
    screen.SetActive(false);
  }
}

TEST(CanvasDrawing, GroupsFadeLaterSiblingsCoverAndAllIsOneCall) {
  // A frame without the new screen gives the number of draw calls to compare with.
  TakeScreenshot();
  const int callsWithout = FrameStatistics::Latest().drawCalls;
  MakeScreen(R"(
    {Rect: {}, CanvasGroup: {alpha: 0.5}, children: [{Rect: {}, CanvasGroup: {alpha: 0.5}, Image: {color: '#FF0000'}}]},
    {Rect: {size: 20}, Image: {color: '#00FF00'}},
    {Rect: {anchor: top, size: [200, 40]}, Image: {emoji: 🍎}, Text: {text: Milk 牛奶, outline: 3, shadow: 4}})");
  const Bitmap shot = TakeScreenshot();
  // Nested group alphas multiply, 0.5 * 0.5, which leaves a quarter of the red over black. The
  // point at 30 lies outside the green square, which reaches to 10.
  EXPECT_THAT(ColorAt(shot, 30, 0), IsNear(red / 4.0f, 0.02f));
  EXPECT_THAT(ColorAt(shot, 0, 0), IsNear(green, 0.02f));
  // Shapes, an emoji, and text with outline and shadow must all share a single draw call.
  EXPECT_EQ(FrameStatistics::Latest().drawCalls, callsWithout + 1);
}

TEST(CanvasDrawing, AHoleFollowsItsParameters) {
  SceneObject& screen = MakeScreen("{Rect: {anchor: fill}, Image: {color: '#FF0000', material: {softness: 8}}}");
  ImageMaterial& material = *screen.Child(0).GetComponent<Image>()->GetMaterial();
  material.SetVector("_Center", {40, 20, 0, 0});
  material.SetFloat("_Slider", 30);
  Bitmap shot = TakeScreenshot();
  // 68 is 28 from the centre at 40, within the radius of 30. The point (70, 50) is about 42 away,
  // beyond the soft edge, though a square hole would reach its corner there.
  EXPECT_THAT(ColorAt(shot, 68, 20), IsNear(black, 0.03f));
  EXPECT_THAT(ColorAt(shot, 70, 50), IsNear(red, 0.03f));
  // The nearest of these points is 41 from the centre, so the whole left half must stay untouched.
  for (int x = -100; x < 0; ++x) ASSERT_THAT(ColorAt(shot, x, 20), IsNear(red, 0.03f)) << x;

  material.hole = ImageMaterial::Hole::Rectangle;
  material.SetFloat("_SliderX", 50);
  material.SetFloat("_SliderY", 10);
  shot = TakeScreenshot();
  // The sliders are half sizes now: (-5, 25) is 45 to the left and 5 up, inside 50 by 10, while
  // (40, 42) is 22 up.
  EXPECT_THAT(ColorAt(shot, -5, 25), IsNear(black, 0.03f));
  EXPECT_THAT(ColorAt(shot, 40, 42), IsNear(red, 0.03f));
}

TEST(CanvasDrawing, TheWorldsCanvasesShowOnlyFromTheFrontInRangeAndUncovered) {
  platform::SetScreenSize(smallScreen);
  test::Make("{at: [0, 0, -2], Camera: {}}");
  SceneObject& sign = test::Make("{scale: 0.01, Rect: {}, WorldCanvas: {range: 5}, Image: {color: '#FF0000'}}");
  const auto isSeen = [] { return glm::distance(ColorAt(TakeScreenshot(), 0, 0), red) < 0.03f; };
  // The camera at -2 looks along z. The sign is seen at a distance of 2, not from behind, not at
  // 6, which is past its range of 5, and again at 3. The box then stands between them and hides
  // it.
  EXPECT_TRUE(isSeen());
  sign.SetEuler({0, 180, 0});
  EXPECT_FALSE(isSeen());
  sign.SetPose({0, 0, 4}, Quat());
  EXPECT_FALSE(isSeen());
  sign.SetPosition({0, 0, 1});
  EXPECT_TRUE(isSeen());
  test::Make("MeshRenderer: {mesh: {box: [1, 1, 0.2]}}").SetPosition({0, -0.25f, 0});
  EXPECT_FALSE(isSeen());
}

}  // namespace
}  // namespace engine
