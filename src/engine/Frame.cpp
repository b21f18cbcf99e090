/*
 * Fixes the order in which the engine's parts work during a run. A frame takes time and input
 * first, then physics, frame steps, animation, late steps and cameras, and ends with destruction,
 * scene changes, layout and the save, so that later stages can build on earlier ones.
 */
#include "engine/Frame.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/java/Player.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/navigation/Navigation.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DrawWorld.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Settling.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"
#include "engine/ui/draw/CanvasDrawing.h"
#include "engine/ui/input/PointerRouter.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void StartUp(const std::filesystem::path& dataFolder) {
  store::Open(dataFolder);
  platform::SetDataFolder(dataFolder);
}

void RunFrame(float realSeconds) {
  World& world = World::Get();
  time::BeginFrame(realSeconds);
  input::BeginFrame();
  pointers::Route();

  // Runs as often as the clock hands out steps, which may be not at all or several times in one
  // frame.
  while (time::TakePhysicsStep()) {
    world.RunPhysicsSteps();
    physics::Step();
  }
  physics::MoveObjects();

  world.RunFrameSteps();
  http::Poll();
  java::DeliverMessages();
  scheduler::RunDue();
  tween::Advance(time::Delta());
  ClipPlayer::AdvanceAll(time::Delta());

  // Late steps follow the tweens and clips, so they see what those set in this frame.
  world.RunLateSteps();
  settling::Run();
  navigation::Update();
  CameraBrain::UpdateAll();
  scheduler::RunEndOfFrame();

  world.DestroyDoomed();
  const Handle<VirtualCamera> view = VirtualCamera::Foremost();
  scenes::Advance();
  // A new scene's first picture must not be taken from where the old one's camera stood.
  if (VirtualCamera::Foremost() != view) CameraBrain::UpdateAll();
  layout::Settle();
  store::Commit();
}

void DrawFrame() {
  DrawWorld();
  DrawWorldCanvases();
  DrawScreenCanvases();
}

void SetInBackground(bool inBackground) {
  World::Get().NotifyBackground(inBackground);
  if (inBackground) {
    store::CommitAndFold();
  } else {
    store::Commit();
  }
}

void ShutDown() {
  // Components hear of the end before the last commit, so what they store then is still saved. The
  // store stays open until the world's objects are gone.
  World::Get().NotifyQuit();
  store::CommitAndFold();
  World::Get().DestroyEverything();
  store::Close();
  audio::Close();
}

}  // namespace engine
