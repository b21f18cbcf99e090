// Takes a picture of a scene or of templates, without starting the game: the quick way to look at an asset.

#include "engine/Frame.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Parse.h"

using namespace engine;

namespace {

struct Request {
  std::filesystem::path file;
  std::string scene;
  std::string templates;
  glm::ivec2 size{1280, 720};
  float seconds = 0.1f;
};

void Stage(const Request& request) {
  if (!request.scene.empty()) scenes::Load(request.scene);
  RunFrame(0);
  if (request.templates.empty()) return;
  for (const std::string& path : Split(request.templates, ',')) Instantiate(path).SetActive(true);
}

}  // namespace

int main(int argc, char** argv) {
  Request request;
  CommandLine options("Takes a picture of an asset.");
  options.Option("file", request.file, "The PNG file to write");
  options.Option("--scene", request.scene, "A scene to load");
  options.Option("--template", request.templates, "Templates to add, separated by commas");
  options.Option("--size", request.size, "The picture's size");
  options.Option("--seconds", request.seconds, "How long to run first");

  return options.Run(argc, argv, [&] {
    random::Seed(1);
    platform::SetScreenSize(request.size);
    Stage(request);
    constexpr float frame = 1.0f / 60;
    for (int left = RoundToInt(request.seconds / frame); left > 0; --left) RunFrame(frame);
    TakeScreenshot().SavePng(request.file);
    return 0;
  });
}
