#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Sends its object's NavAgent from stop to stop, round and round.
//
//   Patrol: {stops: [Door, Till]}
class Patrol : public Component {
 public:
  void Describe(Fields& fields) override { fields("stops", stops); }

 protected:
  void OnUpdate() override;

 private:
  std::vector<Handle<SceneObject>> stops;
  size_t legsBegun = 0;
};

}  // namespace engine
