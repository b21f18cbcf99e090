#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

namespace engine {

class Component;
class RectTransform;
class Twins;
struct Message;

using ComponentMaker = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent() {
  return std::make_unique<T>();
}

// Which pose stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

// Whether a search goes into children that are switched off. The object that is asked always counts.
enum class Search { ActiveOnly, IncludeInactive };

// A named node of the scene tree, with a pose and components. Include Component.h to use it.
class SceneObject final : public Tracked {
 public:
  static SceneObject& Create(std::string name, Handle<SceneObject> parent = nullptr);
  ~SceneObject() override;

  // Among active objects, the earliest created.
  static Handle<SceneObject> FindByName(std::string_view name);
  static Handle<SceneObject> FindByTag(std::string_view tag);
  static std::vector<Handle<SceneObject>> FindAllByTag(std::string_view tag);

  // A copy of this subtree or template, named with "(Clone)", with the same local pose. References inside the subtree
  // point into the copy. The second form stands at a world pose before any hook runs.
  SceneObject& Instantiate(Handle<SceneObject> newParent = nullptr) const;
  SceneObject& Instantiate(Vec3 position, Quat rotation, Handle<SceneObject> newParent = nullptr) const;

  // Takes effect at the end of the frame in which the delay runs out.
  void Destroy(float delay = 0);
  // Spares an object at the top of the scene, with all below it, when another scene is loaded.
  void KeepAcrossScenes() { keptAcrossScenes = true; }

  int InstanceId() const { return instanceId; }
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }
  // "Shop/Counter/Screen", for messages.
  std::string Path() const;

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool on);
  // The frame in which it last became active in the hierarchy.
  int64_t ActiveSinceFrame() const { return activeSinceFrame; }

  // The tree

  Handle<SceneObject> Parent() const { return parent; }
  // Makes it the last child.
  void SetParent(Handle<SceneObject> newParent, Keep keep = Keep::WorldPose);
  // True for the ancestor itself too.
  bool IsWithin(const SceneObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  // Throws when there is no such child.
  SceneObject& Child(int index) const;
  // A copy, so the tree may change while it is walked.
  std::vector<Handle<SceneObject>> Children() const { return {children.begin(), children.end()}; }
  // For walks that change nothing.
  std::span<SceneObject* const> ChildView() const { return children; }
  // A direct child, or "child/grandchild". Active or not.
  Handle<SceneObject> FindChild(std::string_view path) const;
  // Depth first, active or not.
  Handle<SceneObject> FindDescendant(std::string_view wanted) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // The pose

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalEuler() const { return ToEuler(localRotation); }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation, localScale); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation, localScale); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose(localPosition, localRotation, scale); }
  void SetLocalPose(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  // The product of the scales down the tree.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Right() const { return Rotation() * axis::right; }
  Vec3 Up() const { return Rotation() * axis::up; }
  Vec3 Forward() const { return Rotation() * axis::forward; }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  // An axis that is scaled to nothing reads 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Absent unless it is part of a screen.
  Handle<RectTransform> GetRect() const { return rect; }

  // Components. T may be a base class or an interface; searches go in hierarchy order, this object first.

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(&MakeComponent<T>));
  }
  Component& AddComponent(ComponentMaker maker);

  template <class T>
  Handle<T> GetComponent() const;

  template <class T>
  T& GetOrAddComponent() {
    const Handle<T> present = GetComponent<T>();
    return present ? *present : AddComponent<T>();
  }

  template <class T>
  std::vector<Handle<T>> GetComponents() const {
    std::vector<Handle<T>> found;
    Collect(found);
    return found;
  }

  template <class T>
  Handle<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    Handle<T> found = GetComponent<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) {
      if (children[i]->CountsFor(search)) found = children[i]->GetComponentInChildren<T>(search);
    }
    return found;
  }

  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    std::vector<Handle<T>> found;
    CollectBelow(found, search);
    return found;
  }

  template <class T>
  Handle<T> GetComponentInParent() const {
    const Handle<T> own = GetComponent<T>();
    return own || !parent ? own : parent->GetComponentInParent<T>();
  }

  // For walks that change nothing.
  std::span<const std::unique_ptr<Component>> ComponentView() const { return components; }

  // Calls the described operation on every component that has it. False when none has.
  bool SendMessage(std::string_view operation, const Message& message);

 private:
  friend class ObjectReader;
  friend class World;

  SceneObject(int instanceId, std::string name);

  bool CountsFor(Search search) const { return activeSelf || search == Search::IncludeInactive; }

  template <class T>
  void Collect(std::vector<Handle<T>>& found) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }
  template <class T>
  void CollectBelow(std::vector<Handle<T>>& found, Search search) const {
    Collect(found);
    for (const SceneObject* child : children) {
      if (child->CountsFor(search)) child->CollectBelow(found, search);
    }
  }

  // Adds the component without running any hook.
  Component& Attach(ComponentMaker maker);
  void Link(SceneObject* newParent);
  void NotifyChildrenChanged();
  void NotifyAncestryChanged();
  void NotifyMoved();

  SceneObject& CopyDormant(Handle<SceneObject> newParent) const;
  SceneObject& CopyTree(SceneObject* newParent, Twins& twins) const;
  void CopyFields(const Twins& twins) const;

  // Brings activeInHierarchy up to date from here down, and runs the hooks that follow from it.
  static void RefreshActive(std::span<SceneObject* const> roots);
  void RefreshActive();
  void UpdateActiveFlags(std::vector<Component*>& affected);
  static void Wake(std::span<SceneObject* const> roots);

  int instanceId;
  std::string name;
  std::string tag;
  Layer layer;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  int64_t activeSinceFrame = 0;
  bool dormant = true;  // Still being put together, or a template: nothing in it is active.
  bool keptAcrossScenes = false;

  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  Handle<RectTransform> rect;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix;
  mutable bool worldMatrixIsStale = true;
};

}  // namespace engine
