/*
 * Copies a subtree in two walks while it is dormant. CopyTree makes the objects and components and
 * pairs each with its original in Twins; CopyFields then fills the components and redirects their
 * references. The second walk needs the pairs of the whole subtree, since a field may name an
 * object that comes later. Wake lets the finished copy become active.
 */
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace engine {

SceneObject& SceneObject::Instantiate(Handle<SceneObject> newParent) const {
  SceneObject& copy = CopyDormant(newParent);
  Wake(std::array{&copy});
  return copy;
}

SceneObject& SceneObject::Instantiate(Vec3 position, Quat rotation, Handle<SceneObject> newParent) const {
  SceneObject& copy = CopyDormant(newParent);
  // SetPose converts world values through the parent, so the copy must have joined it already.
  copy.SetPose(position, rotation);
  Wake(std::array{&copy});
  return copy;
}

// The copy joins its parent last, so an object can be copied to somewhere inside itself.
SceneObject& SceneObject::CopyDormant(Handle<SceneObject> newParent) const {
  Twins twins;
  SceneObject& copy = CopyTree(nullptr, twins);
  copy.name += "(Clone)";
  CopyFields(twins);
  if (newParent) copy.SetParent(newParent, Keep::LocalPose);
  return copy;
}

SceneObject& SceneObject::CopyTree(SceneObject* newParent, Twins& twins) const {
  SceneObject& copy = World::Get().NewObject(name);
  twins.Pair(*this, copy);
  copy.tag = tag;
  copy.layer = layer;
  copy.activeSelf = activeSelf;
  // Only the top is dormant; those below are inactive through it, so waking the top is enough.
  copy.dormant = !newParent;
  copy.SetLocalPose(localPosition, localRotation, localScale);
  copy.Link(newParent);
  for (const auto& component : components) {
    Component& twin = copy.Attach(component->maker);
    twin.enabled = component->enabled;
    twins.Pair(*component, twin);
  }
  // Needs the local position set above, from which the anchored position is derived.
  if (rect) copy.rect->CopyFrom(*rect);
  for (const SceneObject* child : children) child->CopyTree(&copy, twins);
  return copy;
}

void SceneObject::CopyFields(const Twins& twins) const {
  for (const auto& component : components) {
    auto& twin = static_cast<Component&>(*twins.Of(component.get()));
    const Fields fields = Fields::Of(twin);
    fields.CopyFrom(Fields::Of(*component));
    // Just after copying, references still point into the original.
    fields.Remap(twins);
    twin.OnFieldsChanged();
  }
  for (const SceneObject* child : children) child->CopyFields(twins);
}

}  // namespace engine
