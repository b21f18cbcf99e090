#pragma once

#include "engine/scene/Component.h"

namespace Vemlo {

// A component on a new object of its own, which outlives scene loads.
template <class T>
T& CreateKeptComponent(std::string objectName) {
  engine::SceneObject& object = engine::SceneObject::Create(std::move(objectName));
  object.KeepAcrossScenes();
  return object.AddComponent<T>();
}

}  // namespace Vemlo
