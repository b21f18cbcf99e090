/*
 * Notes its offset from the target at the start, then closes part of the remaining gap on each
 * fixed step.
 */
#include "shopfloor/controls/widgets/TargetFollow.h"

#include "engine/core/Time.h"

using namespace engine;

ENGINE_COMPONENT(TargetFollow);

void TargetFollow::Describe(Fields& fields) {
  fields("target", target);
  fields("smoothing", smoothing);
}

void TargetFollow::OnStart() { offset = Object().Position() - target->Position(); }

void TargetFollow::OnFixedUpdate() {
  // At smoothing 5 and a step of 0.02 seconds, this covers a tenth of the gap.
  if (target) Object().SetPosition(Lerp(Object().Position(), target->Position() + offset, smoothing * time::Delta()));
}
