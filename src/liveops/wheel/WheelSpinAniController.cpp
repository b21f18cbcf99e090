/*
 * Turns the wheel to a sector that is already drawn and sets off that sector's prize clip.
 * StartSpin stores the sector and plays the whirl, an event in that clip calls OnSpinSlowDown, and
 * the end of the closing turn calls OnSpinStop. The flag onSpin spans this chain and refuses a
 * second start until OnSpinStop or OnDisable clears it.
 */
#include "liveops/wheel/WheelSpinAniController.h"

#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/GameTool.h"

using namespace engine;

ENGINE_COMPONENT(WheelSpinAniController);

namespace {

constexpr float slowDownSeconds = 2;

}  // namespace

void WheelSpinAniController::Describe(Fields& fields) {
  fields("OnSpinSlowDown", this, &WheelSpinAniController::OnSpinSlowDown);
}

void WheelSpinAniController::Initialize(Callback<> onComplete, const SceneObject& wheelGridsRoot) {
  ani = GetComponent<Animation>();
  gridGetAnimations = wheelGridsRoot.GetComponentsInChildren<Animation>(Search::IncludeInactive);
  // With the template's entry gone, index 0 is sector 0, which is how OnSpinStop looks a clip up.
  if (!gridGetAnimations.empty()) gridGetAnimations.erase(gridGetAnimations.begin());
  fasterMask = GameTool::FindTheChildComponent<Image>(Object(), "很快的样子");
  onSpinComplete.Add(std::move(onComplete));
}

bool WheelSpinAniController::StartSpin(int sector) {
  if (!ani || sector < 0 || onSpin) return false;
  ani->Play("Wheel_Spin");
  stopPos = sector;
  onSpin = true;
  return true;
}

// For sector 2, AngleOf gives -135, so the wheel turns by 135 - 360 = -225 degrees.
void WheelSpinAniController::OnSpinSlowDown() {
  // Less a whole turn, so that the wheel goes on the way it was going.
  tween::TurnBy(Object(), {0, 0, -AngleOf(stopPos) - 360}, slowDownSeconds)
      .Eased(Ease::OutBack)
      .OnComplete(this, &WheelSpinAniController::OnSpinStop);
}

void WheelSpinAniController::OnSpinStop() {
  onSpin = false;
  if (stopPos >= 0 && stopPos < std::ssize(gridGetAnimations)) return gridGetAnimations[stopPos]->Play();
  onSpinComplete();
}

// The clips stop by themselves.
void WheelSpinAniController::OnDisable() {
  tween::Kill(Object());
  onSpin = false;
  stopPos = -1;
  if (fasterMask) fasterMask->SetColor({1, 1, 1, 0});
}
