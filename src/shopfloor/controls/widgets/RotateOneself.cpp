/*
 * Turns its object by angleSpeed times the frame's length, so the pace does not depend on the
 * frame rate.
 */
#include "shopfloor/controls/widgets/RotateOneself.h"

#include "engine/core/Time.h"

using namespace engine;

ENGINE_COMPONENT(RotateOneself);

void RotateOneself::Describe(Fields& fields) {
  fields("angleSpeed", angleSpeed);
  fields("anchor", anchor);
}

void RotateOneself::OnStart() {
  constexpr float slowTurn = 5;
  if (angleSpeed == 0) angleSpeed = slowTurn;
}

void RotateOneself::OnUpdate() {
  // Anchor 0 gives (0, 1, 0) and 1 gives (0, 0, 1); other values give zero, so nothing turns.
  const Vec3 turning(0, anchor == 0, anchor == 1);
  Object().SetLocalEuler(Object().LocalEuler() + turning * (angleSpeed * time::Delta()));
}
