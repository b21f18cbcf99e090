/*
 * Sets the terms of a hire by touch and reads the answer from whether the screen stays open.
 */
#include "playtest/player/Hiring.h"

#include "engine/ui/widgets/Slider.h"
#include "playtest/player/Run.h"
#include "playtest/player/Touch.h"
#include "ui/framework/UIManager.h"

namespace playtest {
namespace {

using namespace engine;

bool IsHiring() { return UIManager::Instance()->SomeUIOnShow(E_UiId::HireWorker); }

SceneObject& HiringScreen() {
  WaitUntil("the hiring screen", IsHiring);
  return UIManager::Instance()->TryGetUIScript(E_UiId::HireWorker)->Object();
}

}  // namespace

void SetHireTerms(int days, std::optional<int> belowWage) {
  Tap(fmt::format("Days{}", days), HiringScreen());
  if (!belowWage) return;
  Slider& salary = *HiringScreen().GetComponentInChildren<Slider>();
  // The discount is counted down from the slider's top end: were that 300, a discount of 20 would
  // put it at 280.
  const float wanted = salary.MaxValue() - static_cast<float>(*belowWage);
  Slide(salary, wanted);
  Expect(salary.Value() == wanted, "the salary to follow its slider");
}

bool Hire(int days, std::optional<int> belowWage) {
  SetHireTerms(days, belowWage);
  Tap("hire.btn", HiringScreen());
  // A hire that went through has closed the screen; a refused one leaves it up.
  if (!IsHiring()) return true;
  Tap("close.btn", HiringScreen());
  return false;
}

}  // namespace playtest
