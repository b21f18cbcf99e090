/*
 * Guides the player through a list of named buttons, one at a time. For each, the routine raises
 * the event that points the mask at it, listens for its press, waits and hides the mask again.
 * PressOf supplies the event to listen to, so a subclass can guide another kind of button, and
 * OnWalkthroughEnd decides what follows the last one.
 */
#include "tutorial/walkthroughs/GuideBtnDownProcess.h"

#include "engine/text/Parse.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/managers/CoroutineController.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(GuideBtnDownProcess);

void GuideBtnDownProcess::Describe(Fields& fields) {
  fields("StartGuideProcessByStringArray", this, &GuideBtnDownProcess::StartGuideProcessByStringArray);
}

void GuideBtnDownProcess::StartGuideProcessByStringArray(const std::string& buttonNames) {
  StartGuideProcess(Split(buttonNames, ','));
}

void GuideBtnDownProcess::StartGuideProcess(std::vector<std::string> buttonNames) {
  if (std::exchange(isRunning, true)) return;
  // The routine belongs to CoroutineController and would outlive this component, so the handle is
  // kept for OnDestroy to stop it.
  walkthrough = CoroutineController::Instance()->StartRoutine(ButtonGuideProcess(std::move(buttonNames)));
}

void GuideBtnDownProcess::OnClick() const {
  if (isRunning) GameTool::LogWarning("按钮引导点击脚本：在运行完成后就被停用了，会导致引导异常");
}

Event<>* GuideBtnDownProcess::PressOf(const SceneObject& button) const {
  const auto widget = button.GetComponent<Button>();
  return widget ? &widget->onClick : nullptr;
}

Routine GuideBtnDownProcess::ButtonGuideProcess(std::vector<std::string> targetButtonNames) {
  for (const std::string& name : targetButtonNames) {
    const Handle<SceneObject> button = GameTool::FindTheChild(Object(), name);
    if (!button || !PressOf(*button)) {
      GameTool::LogError("引导流程：未找到按钮 " + name);
      // A name that is not found, or is no button of the right kind, is skipped; waiting for it
      // would never end.
      continue;
    }
    // Cleared for each button, or the press of the one before would end this wait at once.
    targetBtnBeClick = false;
    EventDispatcher::TriggerEvent(E_MessageType::OnGuideUI, *button->GetRect(), guideType);
    PressOf(*button)->Add(this, &GuideBtnDownProcess::OnTargetBtnBeClick);
    co_await Until([this] { return targetBtnBeClick; });
    // The press may have destroyed the button, and then there is nothing left to unsubscribe from.
    if (button) PressOf(*button)->Remove(this, &GuideBtnDownProcess::OnTargetBtnBeClick);
    UIManager::Instance()->HideSingleUI(E_UiId::GuideMask);
  }
  OnWalkthroughEnd();
}
