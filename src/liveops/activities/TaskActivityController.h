#pragma once

#include "liveops/activities/BaseActivity.h"
#include "tutorial/TutorialState.h"

// Brings out the HUD's task button once the tutorial's first customers are served. It never ends.
class TaskActivityController : public BaseActivity {
 public:
  bool Initialize() override;

 private:
  void OnBeyondSpecificTutorialStep(E_TutorialState state);
};
