#pragma once

#include <string_view>

#include "engine/assets/Asset.h"
#include "foundation/managers/EngineSingleton.h"

// Loads assets by resource path (see ResPath) and logs the ones that are missing. The engine reads each asset only
// once, so there is no cache to ask for.
class ResourcesManager : public EngineSingleton<ResourcesManager> {
 public:
  // Empty when there is none.
  template <class T>
  engine::Asset<T> LoadResources(std::string_view path) const {
    engine::Asset<T> asset = engine::assets::Find<T>(path);
    if (!asset) LogMissing(path);
    return asset;
  }

  // A new copy of a template. Throws when there is none.
  engine::SceneObject& LoadAsset(std::string_view path, engine::Handle<engine::SceneObject> parent = nullptr) const;

 private:
  static void LogMissing(std::string_view path);
};
