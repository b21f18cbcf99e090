/*
 * Reads handlers from data into calls on components, which are looked up once while reading, and
 * later sends each call its fixed value or the one passed in.
 */
#include "engine/scene/BoundCalls.h"

namespace engine {
namespace {

Component& NearestWithOperation(const DataNode& operation, SceneObject* object) {
  for (; object; object = object->Parent().Get()) {
    for (const auto& component : object->ComponentView()) {
      if (Fields::Of(*component).FindOperation(operation.Text())) return *component;
    }
  }
  operation.Fail("no component here or above describes '" + operation.Text() + "'");
}

}  // namespace

void BoundCalls::operator()(SceneObject& sender, const std::string& value) const {
  for (const Call& call : calls) {
    if (call.target) call.target->Receive(call.operation, {call.value.value_or(value), sender});
  }
}

void FieldCodec<BoundCalls>::Read(const DataNode& node, BoundCalls& bound, SceneObject* near) {
  bound.calls.clear();
  // A lone entry is read as a list of one, and an empty node gives no calls.
  for (const DataNode& entry : node.IsList() || node.IsEmpty() ? node.children : std::vector{node}) {
    if (entry.IsMap()) entry.AllowOnly({"call", "on", "value"});
    const DataNode& operation = entry.IsMap() ? entry["call"] : entry;
    const DataNode* on = entry.Find("on");
    // The search runs now, so components must be attached before fields are read. With "on", the
    // ancestors of that object are searched too.
    bound.calls.push_back({NearestWithOperation(operation, on ? &ResolveReference(*on, near) : near), operation.text,
                           ReadOr<std::optional<std::string>>(entry, "value", {})});
  }
}

void FieldCodec<BoundCalls>::Remap(BoundCalls& bound, const Twins& twins) {
  // A target outside the copied objects has no twin and stays as it is.
  for (BoundCalls::Call& call : bound.calls) RemapField(call.target, twins);
}

}  // namespace engine
