/*
 * Makes scene objects from templates. LoadAsset looks the template up first only to get a missing
 * path logged, since Instantiate works from the path itself.
 */
#include "foundation/managers/ResourcesManager.h"

#include "engine/scene/Template.h"

using namespace engine;

ENGINE_COMPONENT(ResourcesManager);

SceneObject& ResourcesManager::LoadAsset(std::string_view path, Handle<SceneObject> parent) const {
  LoadResources<Template>(path);
  return Instantiate(path, parent);
}

void ResourcesManager::LogMissing(std::string_view path) {
  GameTool::LogError(fmt::format("GameCore.ResourcesManager的LoadResources加载不到资源,路径: {}", path));
}
