#pragma once

#include <vector>

#include "engine/scene/Component.h"

// The notes and coins that lie on the counter as change, in a small stack on this object. They come from the cashier's
// hands and fly back there; the sum never waits for a flight.
class LaidChange final : public engine::Component {
 public:
  float Sum() const;

  void Lay(float value, engine::Vec3 from);
  void TakeBackLast(engine::Vec3 to);
  void TakeBackAll(engine::Vec3 to);
  // The customer has it: it is gone at once.
  void HandOver();

 private:
  struct Piece {
    int cents;
    engine::Handle<engine::SceneObject> model;
  };

  std::vector<Piece> pieces;
};
