#pragma once

#include <vector>

#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "tutorial/TutorialState.h"

// Leads a new player through the first days. It keeps the step and runs that step's handler, but most steps are
// advanced where the action that they teach happens. Every subsystem gates its features on the two queries.
class TutorialManager : public EngineSingleton<TutorialManager>, public ILoadDataOnLoadingScene {
 public:
  engine::Routine LoadDataAsync() override;

  E_TutorialState TutorialStep() const { return currentStep; }
  bool InTutorialState() const { return onTutorialState; }
  bool CheckInWhatState(E_TutorialState state) const { return onTutorialState && currentStep == state; }
  // True for every step once the tutorial is over.
  bool IsBeyondSomeState(E_TutorialState state) const { return !onTutorialState || state < currentStep; }
  // The energy that leaving this step pays, once.
  static int CheckCanGetSanByState(E_TutorialState state);

  // Leaves the current step, with its report, reward and event.
  void SetTutorialStep(E_TutorialState step);
  // For the place of an action: moves on only when the tutorial is at the step that teaches it.
  void Advance(E_TutorialState from, E_TutorialState to);

  // A handler's last act. The driver then starts the handler of whatever the step has become.
  void MoveNextTutorial();
  void FinishTutorial();

 private:
  void LoadData();
  void SaveData() const;
  static bool AddEnergyByTutorialState(E_TutorialState state);

  engine::Routine TutorialProcess();
  engine::Routine WaitForInitialization();
  engine::Routine WaitForFindRoot();
  void StartStepHandler();

  E_TutorialState currentStep = E_TutorialState::Null;
  bool onTutorialState = false;
  bool canGetNewBoxOfGoods = false;
  engine::Handle<engine::SceneObject> superMarketRoot;
  engine::RoutineHandle currentStepHandler;
};
