#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Handlers that a template binds, as a field. They are copied with their object, unlike run-time listeners.
//
//   onClick: SubmitToCart                          the nearest component, here or above, that describes this operation
//   onClick: {call: Open, on: Door, value: 2}      on the named object, with a fixed value
//   onClick: [Save, Close]
class BoundCalls {
 public:
  // `value` is passed to the operations that have no fixed one.
  void operator()(SceneObject& sender, const std::string& value = "") const;

 private:
  friend struct FieldCodec<BoundCalls>;

  struct Call {
    Handle<Component> target;
    std::string operation;
    std::optional<std::string> value;
  };

  std::vector<Call> calls;
};

template <>
struct FieldCodec<BoundCalls> {
  static void Read(const DataNode& node, BoundCalls& bound, SceneObject* near);
  static void Remap(BoundCalls& bound, const Twins& twins);
};

}  // namespace engine
