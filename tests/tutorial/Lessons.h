/*
 * Starts the real game from a save at a chosen tutorial step, then waits on what the player would
 * see: the hand over an element, or a new step. A test calls StartAt first, since the other
 * helpers look into the running game.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/RectTransform.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Learning.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Touch.h"
#include "shopfloor/player/PBehaviour.h"
#include "support/Fixtures.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

// What the tutorial's tests share: the real game, from a save at some step.
namespace lessons {

// The step is written after PrepareFreePlay, so it holds whatever that writes; prepareSave runs
// last and can still override both.
inline void StartAt(E_TutorialState step, const std::function<void()>& prepareSave = {}) {
  playtest::StartGame({.dataFolder = test::TempFolder()}, [&] {
    playtest::PrepareFreePlay();
    engine::store::SetInt("TUTORIAL_STEP", static_cast<int>(step));
    if (prepareSave) prepareSave();
  });
}

inline void PrepareApples() { playtest::PrepareStartingRacks({{0, 12}}, {}); }

// The screen's script and the ID must both exist, because neither lookup is checked.
inline engine::SceneObject& Element(E_UiId screen, std::string_view id) {
  return UIManager::Instance()->TryGetUIScript(screen)->GetElementRTByID(id)->Object();
}

// False also when no fingertip is shown or the element is inactive.
inline bool IsHandOn(const engine::SceneObject& element) {
  const auto point = playtest::Fingertip();
  return point && element.IsActiveInHierarchy() && element.GetRect()->ContainsWorldPoint(engine::Vec3(*point, 0));
}

inline void AwaitHandOn(engine::Handle<engine::SceneObject> element) {
  playtest::WaitUntil("the hand on " + element->Name(), [element] { return IsHandOn(*element); });
}

inline void AwaitStep(E_TutorialState step) {
  playtest::WaitUntil("step " + engine::EnumName(step), [step] { return playtest::TutorialStep() == step; });
}

}  // namespace lessons
