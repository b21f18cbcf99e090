/*
 * Loads a scene in stages: read the document, build dormant objects, then replace the current
 * scene. There is a single pending request, and Advance moves it on. Without leave to activate it
 * does one stage per call and waits once built; with leave it runs through to the end in one call.
 * State is shared with the Loading handles, which read progress and failure from it.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/Asset.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/World.h"

namespace engine::scenes {

struct Loading::State {
  enum class Stage { Asked, Parsed, Built, Over };

  std::string name;
  bool mayActivate = false;
  // Over also covers loads that failed or were replaced, so waiting for IsDone ends in those cases
  // too.
  Stage stage = Stage::Asked;
  DataNode document;
  std::vector<SceneObject*> roots;
  std::string failure;
};

namespace {

using Stage = Loading::State::Stage;

constexpr std::string_view extension = ".scene.yaml";

std::shared_ptr<Loading::State> pending;
std::string activeName;

std::vector<SceneObject*> Build(const DataNode& document) {
  document.AllowOnly({"objects"});
  return ObjectReader::Read(document["objects"].Items());
}

const bool registered = assets::RegisterKind(extension, [](std::string_view path) {
  // Building and discarding the whole scene brings up errors that reading the document alone would
  // not.
  for (SceneObject* root : Build(assets::ReadDocument(path, extension))) ObjectReader::Discard(*root);
});

void Request(std::string name, bool mayActivate) {
  if (pending) {
    // Roots built for the replaced request were never woken and belong to no scene, so they are
    // freed here.
    for (SceneObject* root : pending->roots) ObjectReader::Discard(*root);
    pending->stage = Stage::Over;
  }
  pending = std::make_shared<Loading::State>(Loading::State{std::move(name), mayActivate});
}

void AdvanceOneStage(Loading::State& load) {
  if (load.stage == Stage::Asked) {
    load.document = assets::ReadDocument("Scenes/" + load.name, extension);
    load.stage = Stage::Parsed;
  } else if (load.stage == Stage::Parsed) {
    // Moves the document out of the state, so it is released once the objects are built.
    load.roots = Build(std::exchange(load.document, {}));
    load.stage = Stage::Built;
  } else if (load.mayActivate) {
    pending = nullptr;  // The new scene's hooks may ask for the next.
    // Stage and name are set before the scene is replaced, so its hooks already see this load as
    // done.
    load.stage = Stage::Over;
    activeName = load.name;
    World::Get().ReplaceScene(load.roots);
  }
}

}  // namespace

float Loading::Progress() const {
  // A failed load is Over as well and would otherwise read 1.
  if (!state->failure.empty()) return 0;
  switch (state->stage) {
    case Stage::Asked: return 0;
    case Stage::Parsed: return 0.3f;
    case Stage::Built: return 0.9f;
    case Stage::Over: return 1;
  }
}

void Loading::AllowActivation() const { state->mayActivate = true; }
bool Loading::IsDone() const { return state->stage == Stage::Over; }
const std::string& Loading::Failure() const { return state->failure; }

void Load(std::string name) { Request(std::move(name), true); }

Loading LoadInBackground(std::string name) {
  Request(std::move(name), false);
  return Loading(pending);
}

const std::string& ActiveName() { return activeName; }

void Advance() {
  // This copy keeps the state alive after `pending` is cleared, as the loop and the handler still
  // use it.
  const auto load = pending;
  if (!load) return;
  try {
    do {
      AdvanceOneStage(*load);
    } while (load->mayActivate && load->stage != Stage::Over);
  } catch (const std::exception& error) {
    pending = nullptr;
    load->failure = error.what();
    load->stage = Stage::Over;
    log::Exception(error);
  }
}

}  // namespace engine::scenes
