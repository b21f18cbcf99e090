#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

// An object tree to make copies of, written as ObjectReader describes. Its root is named after the file unless it has
// a name, can be looked into like any object, and is never active.
struct Template {
  static constexpr std::string_view extension = ".template.yaml";
  static Template FromFile(std::string_view path);
  static Template FromData(const DataNode& node);

  Handle<SceneObject> root;
};

// A copy of the template at a resource path. Throws when there is none.
SceneObject& Instantiate(std::string_view path, Handle<SceneObject> parent = nullptr);

}  // namespace engine
