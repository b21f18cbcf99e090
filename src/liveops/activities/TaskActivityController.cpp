/*
 * Starts the task activity at once when the tutorial is far enough along, or else waits for the
 * step that opens it.
 */
#include "liveops/activities/TaskActivityController.h"

#include "foundation/events/EventDispatcher.h"
#include "tutorial/TutorialManager.h"

ENGINE_COMPONENT(TaskActivityController);

namespace {

constexpr E_TutorialState lastStepWithoutTasks = E_TutorialState::结账两次;

}  // namespace

bool TaskActivityController::Initialize() {
  ID = E_ActivityId::Task;
  // A player past this step will not complete it again, so waiting for the event would never start
  // the activity.
  if (TutorialManager::Instance()->IsBeyondSomeState(lastStepWithoutTasks)) {
    StartActivity();
  } else {
    EventDispatcher::AddListener(E_MessageType::OnTutorialStepCompleted, this,
                                 &TaskActivityController::OnBeyondSpecificTutorialStep);
  }
  hasInit = true;
  return true;
}

void TaskActivityController::OnBeyondSpecificTutorialStep(E_TutorialState state) {
  // The event comes for other steps too; the listener stays until this one.
  if (state != lastStepWithoutTasks) return;
  StartActivity();
  // Without this, another completion of the step would announce the start again.
  EventDispatcher::RemoveListener(E_MessageType::OnTutorialStepCompleted, this,
                                  &TaskActivityController::OnBeyondSpecificTutorialStep);
}
