/*
 * Searches an object's descendants by name and attaches children. The finders that log a miss rest
 * on RecursiveFindTheChild, which is silent because it misses in many branches on the way to a
 * hit.
 */
#include "foundation/tools/ObjectTree.h"

#include <fmt/format.h>

#include "engine/scene/RectTransform.h"
#include "foundation/tools/Logging.h"

using namespace engine;

namespace GameTool {

Handle<SceneObject> RecursiveFindTheChild(const SceneObject& parent, std::string_view name) {
  Handle<SceneObject> found = parent.FindChild(name);
  // Each branch is searched to its bottom before the next: a match three levels down in the first
  // child beats one directly under the second.
  for (int i = 0; !found && i < parent.ChildCount(); ++i) found = RecursiveFindTheChild(parent.Child(i), name);
  return found;
}

Handle<SceneObject> FindTheChild(const SceneObject& parent, std::string_view name) {
  const Handle<SceneObject> found = RecursiveFindTheChild(parent, name);
  // Shown only while the debug-log switch is on, so callers must test the handle.
  if (!found) Log(fmt::format("在{}下未找到目标{}", parent.Name(), name));
  return found;
}

bool TryFindTheChild(const SceneObject& parent, std::string_view name, Handle<SceneObject>& found) {
  // A miss overwrites `found` with an empty handle.
  found = FindTheChild(parent, name);
  return static_cast<bool>(found);
}

void AddChildToParent(SceneObject& parent, SceneObject& child) {
  child.SetParent(parent, Keep::LocalPose);
  child.SetLocalPose(Vec3(0), Quat(), Vec3(1));
}

SceneObject& CreateChildToParent(SceneObject& parent, std::string name) {
  return SceneObject::Create(std::move(name), parent);
}

Vec2 GetUiElementCenterPos(const RectTransform& element, const SceneObject& canvas) {
  return canvas.ToLocal(element.WorldCenter());
}

}  // namespace GameTool
