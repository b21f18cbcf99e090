/*
 * Keeps the scene tree, the active state of its objects and the hooks of their components in step.
 * Objects come from World and start dormant; they are linked into the tree first and woken
 * afterwards. An object is active when it is switched on, not dormant, and its parent, if it has
 * one, is active. Changes to this go through RefreshActive, which settles the flags of whole
 * subtrees before it runs a hook.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(int instanceId, std::string name) : instanceId(instanceId), name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  SceneObject& object = World::Get().NewObject(std::move(name));
  // Linked before it wakes, so its place in the tree already decides whether it becomes active.
  object.Link(parent.Get());
  Wake(std::array{&object});
  return object;
}

Handle<SceneObject> SceneObject::FindByName(std::string_view name) {
  // A linear scan over the World's objects, so the cost grows with their number.
  for (const auto& [id, object] : World::Get().Objects()) {
    if (object->activeInHierarchy && object->name == name) return *object;
  }
  return nullptr;
}

Handle<SceneObject> SceneObject::FindByTag(std::string_view tag) {
  const auto all = FindAllByTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Handle<SceneObject>> SceneObject::FindAllByTag(std::string_view tag) {
  std::vector<Handle<SceneObject>> found;
  for (const auto& [id, object] : World::Get().Objects()) {
    if (object->activeInHierarchy && object->tag == tag) found.emplace_back(*object);
  }
  return found;
}

void SceneObject::Destroy(float delay) { World::Get().Doom(*this, delay); }

std::string SceneObject::Path() const { return parent ? parent->Path() + '/' + name : name; }

void SceneObject::SetActive(bool on) {
  if (std::exchange(activeSelf, on) == on) return;
  // The parent is told even when the switch has no effect in the hierarchy, as under an inactive
  // parent.
  if (parent) parent->NotifyChildrenChanged();
  RefreshActive();
}

void SceneObject::RefreshActive() { RefreshActive(std::array{this}); }

// Three full passes: the disabling is done for all affected components before the first is
// created, and the creating before the first is enabled. A hook can therefore rely on the earlier
// passes across all the roots. A component added by a hook is not in the list; AddComponent runs
// its hooks itself.
void SceneObject::RefreshActive(std::span<SceneObject* const> roots) {
  std::vector<Component*> affected;
  for (SceneObject* root : roots) root->UpdateActiveFlags(affected);
  for (Component* component : affected) component->DisableIfDue();
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->EnableIfDue();
}

void SceneObject::UpdateActiveFlags(std::vector<Component*>& affected) {
  const bool active = activeSelf && !dormant && (!parent || parent->activeInHierarchy);
  // Nothing below can change if this object's result does not, so the walk ends here. Switching on
  // a child of an inactive parent stays false and affects no component.
  if (std::exchange(activeInHierarchy, active) == active) return;
  if (active) activeSinceFrame = time::FrameCount();
  // Parents are listed before their children, and each pass keeps that order.
  for (const auto& component : components) affected.push_back(component.get());
  for (SceneObject* child : children) child->UpdateActiveFlags(affected);
}

void SceneObject::Wake(std::span<SceneObject* const> roots) {
  // All roots lose the mark before the refresh, so that they go through its passes together.
  for (SceneObject* root : roots) root->dormant = false;
  RefreshActive(roots);
}

void SceneObject::SetParent(Handle<SceneObject> newParent, Keep keep) {
  // A loop in the tree would make the walks up and down it endless.
  if (newParent && newParent->IsWithin(*this)) throw Error(fmt::format("{} cannot be put inside itself", Path()));
  // The world pose depends on the chain of parents, so it is read before the link changes.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  Vec3 scale = WorldScale();

  Link(newParent.Get());
  // Cached world matrices from here down still contain the old parent.
  NotifyMoved();
  if (rect) rect->Refit();
  if (keep == Keep::WorldPose) {
    const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
    // World scale 2 under a parent of scale 4 becomes 0.5 locally. Where the parent's scale is 0
    // no local value could restore it, so the local scale stays.
    for (int i = 0; i < 3; ++i) scale[i] = above[i] != 0 ? scale[i] / above[i] : localScale[i];
    SetLocalScale(scale);
    SetPose(position, rotation);
  }
  NotifyAncestryChanged();
  // Comes last, so hooks that follow from an active or inactive new parent find the link and pose
  // settled.
  RefreshActive();
}

// Changes only the links and tells both parents. The pose, cached matrices and active flags are
// left to the caller; null makes the object a root.
void SceneObject::Link(SceneObject* newParent) {
  if (parent) {
    std::erase(parent->children, this);
    parent->NotifyChildrenChanged();
  }
  parent = newParent;
  if (parent) {
    parent->children.push_back(this);
    parent->NotifyChildrenChanged();
  }
}

void SceneObject::NotifyChildrenChanged() {
  for (const auto& component : components) component->OnChildrenChanged();
}

void SceneObject::NotifyAncestryChanged() {
  for (const auto& component : components) component->OnAncestryChanged();
  for (SceneObject* child : children) child->NotifyAncestryChanged();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error(fmt::format("{} has no child {}", Path(), index));
  return *children[index];
}

Handle<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  // Only the first child of that name is followed: "A/B" finds nothing if the first A has no B,
  // even when a second A has one.
  const auto child = std::ranges::find(children, path.substr(0, slash), &SceneObject::name);
  if (child == children.end()) return nullptr;
  return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  for (SceneObject* child : children) {
    if (child->name == wanted) return child;
    if (const auto found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  std::erase(parent->children, this);
  // The object is already taken out, so the index counts the others. Moving A of A, B, C to a huge
  // index clamps to 2 and gives B, C, A.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), this);
  parent->NotifyChildrenChanged();
}

Component& SceneObject::Attach(ComponentMaker maker) {
  Component& component = *components.emplace_back(maker());
  component.object = this;
  // Kept so that CopyTree can make a component of the same type.
  component.maker = maker;
  if (maker == &MakeComponent<RectTransform>) rect = static_cast<RectTransform&>(component);
  return component;
}

Component& SceneObject::AddComponent(ComponentMaker maker) {
  Component& component = Attach(maker);
  component.OnFieldsChanged();
  component.CreateIfDue();
  component.EnableIfDue();
  return component;
}

bool SceneObject::SendMessage(std::string_view operation, const Message& message) {
  bool received = false;
  // The count is fixed beforehand, so components added by a receiver miss this message, and
  // indexing survives growth of the vector. The |= still calls the rest after one has received it.
  for (size_t i = 0, count = components.size(); i < count; ++i) received |= components[i]->Receive(operation, message);
  return received;
}

}  // namespace engine
