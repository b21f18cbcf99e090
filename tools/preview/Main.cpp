// Takes a picture of a scene or of templates, without starting the game: the quick way to look at an asset.

#include "ModelSheet.h"
#include "engine/Frame.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameStatistics.h"
#include "engine/render/Lighting.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Parse.h"
#include "engine/text/StringTables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WorldCanvas.h"

using namespace engine;

namespace {

// What the command line asks for; the values here hold for options that are left out. If models is
// set, the picture is a contact sheet, and of the other members just file, language, size and
// daylight are used.
struct Request {
  std::filesystem::path file;
  std::string scene;
  std::string templates;
  std::string language = "en";
  glm::ivec2 size{1280, 720};
  float seconds = 0.1f;
  std::string models;
  std::optional<Vec3> from, to;
  float daylight = 1;
  int timedFrames = 0;
};

// Loads the scene first, then adds the templates to it. Both may be empty, which leaves an empty
// stage.
void Stage(const Request& request) {
  if (!request.scene.empty()) scenes::Load(request.scene);
  RunFrame(0);
  if (request.templates.empty()) return;
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  for (const std::string& path : Split(request.templates, ',')) {
    const SceneObject& root = *assets::Load<Template>(path)->root;
    // A template with a rect but no canvas of its own goes under the shared canvas. One that
    // brings a canvas, or has no rect, stands at the root.
    const bool needsCanvas = root.GetRect() && !root.GetComponent<Canvas>() && !root.GetComponent<WorldCanvas>();
    root.Instantiate(needsCanvas ? &canvas : nullptr).SetActive(true);
  }
}

void ReportCost(int timedFrames) {
  DrawFrame();  // The first one drew the sun's shadows as well.
  fmt::print("{} draw calls, {} triangles\n", FrameStatistics::Latest().drawCalls, FrameStatistics::Latest().triangles);
  if (timedFrames <= 0) return;
  const auto start = std::chrono::steady_clock::now();
  // Two clocks, since a frame may spend time waiting: steady_clock counts that time, the
  // processor's clock does not. 100 frames in 500 ms print as 5.0 ms a frame.
  const std::clock_t processorStart = std::clock();
  for (int i = 0; i < timedFrames; ++i) {
    DrawFrame();
    OffscreenWindow().Present();
  }
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  fmt::print("{:.1f} ms a frame, {:.1f} ms of processor time\n", taken.count() / timedFrames,
             1000.0 * (std::clock() - processorStart) / CLOCKS_PER_SEC / timedFrames);
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CommandLine options("Takes a picture of an asset.");
  options.Option("file", request.file, "The PNG file to write");
  options.Option("--scene", request.scene, "A scene to load");
  options.Option("--template", request.templates, "Templates to add, separated by commas");
  options.Option("--language", request.language, "The code of the texts' language");
  options.Option("--model", request.models, "Models or folders of them, separated by commas, for a contact sheet");
  options.Option("--from", request.from, "Where to stand a camera");
  options.Option("--to", request.to, "What that camera looks at");
  options.Option("--daylight", request.daylight, "From 1 (day) to 0 (night)");
  options.Option("--time", request.timedFrames, "Draws so many frames more and says how long one takes");
  options.Option("--size", request.size, "The picture's size");
  options.Option("--seconds", request.seconds, "How long to run first");

  return options.Run(argc, argv, [&] {
    // A fixed seed, so that whatever draws on these random numbers gets the same ones each time.
    random::Seed(1);
    strings::SelectLanguage(request.language);
    platform::SetScreenSize(request.size);
    // A grey between 120 and 240 of 255: daylight 1 gives about 0.94, 0.5 gives 0.71 and 0 gives
    // 0.47.
    lighting::SetAmbientColor(Color::FromVec4(Vec4(Lerp(120.0f, 240.0f, request.daylight) / 255)));
    if (!request.models.empty()) {
      DrawModelSheet(request.models, request.size).SavePng(request.file);
      return 0;
    }

    Stage(request);
    constexpr float frame = 1.0f / 60;
    // Fixed steps, whatever the real time taken: 0.1 seconds is 6 frames. Less than half a frame
    // rounds to none.
    for (int left = RoundToInt(request.seconds / frame); left > 0; --left) RunFrame(frame);
    // Without a target the camera looks at the origin; a target without a place to stand has no
    // effect.
    if (request.from) LookFrom(*request.from, request.to.value_or(Vec3()));
    TakeScreenshot().SavePng(request.file);
    // Comes after the picture is saved, as it draws further frames.
    ReportCost(request.timedFrames);
    return 0;
  });
}
