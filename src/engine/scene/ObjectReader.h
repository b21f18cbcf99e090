#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Builds dormant objects from data. An object has the keys name, tag, layer, active, at, turn (pitch, yaw, roll),
// scale and children; every key that starts with a capital is a component with its fields and, if need be, `enabled`.
// A second component of one type is written "Type 2".
class ObjectReader {
 public:
  // The objects can name each other. Nothing is left behind when this throws.
  static std::vector<SceneObject*> Read(std::span<const DataNode> nodes);
  // Frees what was read and never woken.
  static void Discard(SceneObject& root);

 private:
  struct Unfilled {
    Component* component;
    const DataNode* node;
  };

  void Build(const DataNode& node, SceneObject& parent);
  static void Fill(const Unfilled& unfilled);

  std::vector<Unfilled> unfilled;
};

}  // namespace engine
