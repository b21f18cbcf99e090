#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// Finding and attaching parts of an object by name. Inactive objects are found too.
namespace GameTool {

// A direct child wins over a deeper namesake; among deeper ones, the first branch wins.
engine::Handle<engine::SceneObject> RecursiveFindTheChild(const engine::SceneObject& parent, std::string_view name);
// The same, with a line of information when there is none.
engine::Handle<engine::SceneObject> FindTheChild(const engine::SceneObject& parent, std::string_view name);
bool TryFindTheChild(const engine::SceneObject& parent, std::string_view name,
                     engine::Handle<engine::SceneObject>& found);

template <class T>
engine::Handle<T> FindTheChildComponent(const engine::SceneObject& parent, std::string_view name) {
  const auto child = FindTheChild(parent, name);
  return child ? child->template GetComponent<T>() : nullptr;
}

template <class T>
bool TryFindTheChildComponent(const engine::SceneObject& parent, std::string_view name, engine::Handle<T>& found) {
  found = FindTheChildComponent<T>(parent, name);
  return static_cast<bool>(found);
}

template <class T>
engine::Handle<T> AddTheChildComponent(const engine::SceneObject& parent, std::string_view name) {
  const auto child = FindTheChild(parent, name);
  return child ? &child->template AddComponent<T>() : nullptr;
}

// Puts the child at the parent's origin, unturned and unscaled.
void AddChildToParent(engine::SceneObject& parent, engine::SceneObject& child);
engine::SceneObject& CreateChildToParent(engine::SceneObject& parent, std::string name);

// The element's centre in the canvas's own coordinates.
engine::Vec2 GetUiElementCenterPos(const engine::RectTransform& element, const engine::SceneObject& canvas);

}  // namespace GameTool
