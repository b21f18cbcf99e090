#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "tutorial/mask/GuideType.h"

// Leads the player through some of the buttons below its object, by name: the guide mask points at each in turn until
// it is pressed. It is used once, and then destroys itself.
class GuideBtnDownProcess : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  // The names joined by commas.
  void StartGuideProcessByStringArray(const std::string& buttonNames);
  // Ignored while a walkthrough runs.
  void StartGuideProcess(std::vector<std::string> buttonNames);
  bool OnGuide() const { return isRunning; }
  void OnClick() const;

 protected:
  void OnDestroy() override { walkthrough.Stop(); }
  // What the object raises when it is pressed. Null when it is not a button of the kind that is guided.
  virtual engine::Event<>* PressOf(const engine::SceneObject& button) const;
  virtual void OnWalkthroughEnd() { Destroy(); }

  E_GuideType guideType = handAndCircle;
  bool isRunning = false;

 private:
  engine::Routine ButtonGuideProcess(std::vector<std::string> targetButtonNames);
  void OnTargetBtnBeClick() { targetBtnBeClick = true; }

  engine::RoutineHandle walkthrough;
  bool targetBtnBeClick = false;
};
