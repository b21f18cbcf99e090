/*
 * Turns data into trees of objects in two passes. Build makes the objects and attaches their
 * components, noting them as unfilled; Fill reads the fields once every object exists, so a
 * reference may name one that comes later in the data. Meanwhile the trees hang under a temporary
 * holder, which lets names be found across roots and lets one call free everything on failure.
 */
#include "engine/scene/ObjectReader.h"

#include <set>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Handle<SceneObject> FindAtOrBelow(SceneObject& scope, std::string_view path) {
  const size_t slash = path.find('/');
  // With "Door/Handle", a scope called Door passes "Handle" on to its children, where it may lie
  // at any depth. If that finds nothing, the whole path is tried further down.
  if (scope.Name() == path.substr(0, slash)) {
    if (slash == std::string_view::npos) return scope;
    for (SceneObject* child : scope.ChildView()) {
      if (const auto found = FindAtOrBelow(*child, path.substr(slash + 1))) return found;
    }
  }
  for (SceneObject* child : scope.ChildView()) {
    if (const auto found = FindAtOrBelow(*child, path)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject& ResolveReference(const DataNode& node, SceneObject* near) {
  constexpr std::string_view assetPrefix = "asset:";
  if (node.Text().starts_with(assetPrefix)) {
    return *engine::Read<Asset<Template>>(node.WithText(node.text.substr(assetPrefix.size())))->root;
  }
  if (near && node.text == ".") return *near;
  // With no starting object, only an asset can be found.
  for (SceneObject* scope = near; scope; scope = scope->Parent().Get()) {
    if (const auto found = FindAtOrBelow(*scope, node.text)) return *found;
  }
  node.Fail("there is no object '" + node.text + "'");
}

std::vector<SceneObject*> ObjectReader::Read(std::span<const DataNode> nodes) {
  // A common parent, for as long as names are looked up.
  SceneObject& holder = World::Get().NewObject("");
  try {
    ObjectReader reader;
    for (const DataNode& node : nodes) reader.Build(node, holder);
    for (const Unfilled& one : reader.unfilled) Fill(one);
  } catch (...) {
    Discard(holder);
    throw;
  }
  std::vector<SceneObject*> roots = holder.children;
  for (SceneObject* root : roots) {
    root->dormant = true;
    // Unlinked before the holder goes, or the roots would be freed with it.
    root->Link(nullptr);
  }
  Discard(holder);
  return roots;
}

void ObjectReader::Discard(SceneObject& root) { World::Get().Free(root); }

void ObjectReader::Build(const DataNode& node, SceneObject& parent) {
  SceneObject& object = World::Get().NewObject(ReadOr<std::string>(node, "name", ""));
  object.dormant = false;
  object.Link(&parent);
  object.tag = ReadOr<std::string>(node, "tag", "");
  object.layer = ReadOr(node, "layer", Layer());
  object.activeSelf = ReadOr(node, "active", true);
  object.SetLocalPose(ReadOr(node, "at", Vec3()), ReadOr(node, "turn", Quat()), ReadOr(node, "scale", Vec3(1)));

  static const std::set<std::string_view> ownKeys = {"name", "tag",  "layer", "active",
                                                     "at",   "turn", "scale", "children"};
  for (const DataNode& entry : node.Entries()) {
    if (entry.key == "Rect") {
      static_cast<RectTransform&>(object.Attach(&MakeComponent<RectTransform>)).ReadFrom(entry);
    } else if (const ComponentMaker maker = FindComponentType(entry.key.substr(0, entry.key.find(' ')))) {
      // The key counts up to its first space, so "Light" and "Light 2" can put two components of
      // one type on an object. The entry is kept by address, so the nodes must outlive the
      // reading.
      unfilled.push_back({&object.Attach(maker), &entry});
    } else if (!ownKeys.contains(entry.key)) {
      entry.Fail("unknown key or component '" + entry.key + "'");
    }
  }
  if (const DataNode* children = node.Find("children")) {
    for (const DataNode& child : children->Items()) Build(child, object);
  }
}

void ObjectReader::Fill(const Unfilled& unfilled) {
  Component& component = *unfilled.component;
  bool enabled = true;
  Fields fields = Fields::Of(component);
  // Read along with the component's own fields, but applied through SetEnabled once they are all
  // in.
  fields("enabled", enabled);
  fields.ReadAll(*unfilled.node, &component.Object());
  component.SetEnabled(enabled);
  try {
    component.OnFieldsChanged();
  } catch (const AssetError&) {
    // Passed on unchanged, while other errors are raised again through the entry, which ties them
    // to their place in the data.
    throw;
  } catch (const Error& error) {
    unfilled.node->Fail(error.what());
  }
}

}  // namespace engine
