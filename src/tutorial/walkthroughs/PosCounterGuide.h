#pragma once

#include "tutorial/walkthroughs/GuideBtnDownProcess.h"

// On the card terminal's keypad: has the player type an amount, key by key, and confirm it. Whoever added it waits for
// OnGuide to end, and destroys it.
class PosCounterGuide final : public GuideBtnDownProcess {
 public:
  PosCounterGuide() { guideType = handAndRectangle; }

  void StartGuideProcessByFloat(float number);

 private:
  engine::Event<>* PressOf(const engine::SceneObject& key) const override;
  void OnWalkthroughEnd() override { isRunning = false; }
};
