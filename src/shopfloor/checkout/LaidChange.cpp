/*
 * Keeps the change as a list of pieces, each with its worth in whole cents and its model on the
 * counter. Laying adds the piece at once and lets the model fly in after it. Taking back and
 * handing over drop pieces from the list first and deal with the models afterwards, so the sum is
 * right even in mid-flight.
 */
#include "shopfloor/checkout/LaidChange.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/text/Format.h"
#include "foundation/config/ResPath.h"
#include "foundation/managers/ResourcesManager.h"
#include "shopfloor/checkout/Cash.h"

using namespace engine;

namespace {

constexpr float modelScale = 0.1f;
constexpr float stackStep = 0.004f;
constexpr int leastYaw = -30, mostYaw = -16;
constexpr float turnSeconds = 0.01f;
constexpr float flightSeconds = 0.5f;
constexpr float snatchSeconds = 0.1f;
constexpr float lingerSeconds = 0.5f;
constexpr float sweepInterval = 0.05f;

}  // namespace

float LaidChange::Sum() const {
  int cents = 0;
  for (const Piece& piece : pieces) cents += piece.cents;
  return cash::FromCents(cents);
}

void LaidChange::Lay(float value, Vec3 from) {
  SceneObject& model = ResourcesManager::Instance()->LoadAsset(ResPath::MoneyPrefabs + ToText(value), Object());
  model.SetPosition(from);
  model.SetLocalScale(Vec3(modelScale));
  tween::TurnLocalTo(model, FromEuler(Vec3(0, random::IntBetween(leastYaw, mostYaw), 0)), turnSeconds);
  // The height comes from the count before this piece joins: the first lies at 0, the third at 2 *
  // 0.004 = 0.008.
  tween::MoveLocalTo(model, axis::up * (stackStep * static_cast<float>(pieces.size())), flightSeconds);
  pieces.push_back({cash::ToCents(value), model});
}

void LaidChange::TakeBackLast(Vec3 to) {
  if (pieces.empty()) return;
  SceneObject& model = *pieces.back().model;
  pieces.pop_back();
  // The piece may still be flying in, and that move would pull against the one to the hand.
  tween::Kill(model);
  tween::MoveTo(model, to, snatchSeconds);
  model.Destroy(snatchSeconds + lingerSeconds);
}

void LaidChange::TakeBackAll(Vec3 to) {
  float delay = 0;
  for (const Piece& piece : std::exchange(pieces, {})) {
    tween::MoveTo(*piece.model, to, flightSeconds).Delayed(delay);
    piece.model->Destroy(delay + flightSeconds);
    // Three pieces leave at 0, 0.05 and 0.1 seconds, and the last is destroyed at 0.6, as it
    // arrives.
    delay += sweepInterval;
  }
}

void LaidChange::HandOver() {
  for (const Piece& piece : std::exchange(pieces, {})) piece.model->Destroy();
}
