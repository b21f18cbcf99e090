#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The object's T, unless it has none or that is switched off.
template <class T>
const T* Enabled(const SceneObject& object) {
  const Handle<T> component = object.GetComponent<T>();
  return component && component->IsEnabled() ? component.Get() : nullptr;
}

}  // namespace engine
