#include "engine/Frame.h"

#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/store/Store.h"

namespace engine {

void RunFrame(float realSeconds) {
  World& world = World::Get();
  time::BeginFrame(realSeconds);

  while (time::TakePhysicsStep()) {
    world.RunPhysicsSteps();
  }

  world.RunFrameSteps();
  scheduler::RunDue();
  tween::Advance(time::Delta());

  world.RunLateSteps();
  scheduler::RunEndOfFrame();

  world.DestroyDoomed();
  scenes::Advance();
  store::Commit();
}

}  // namespace engine
