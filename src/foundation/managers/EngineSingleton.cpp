/*
 * Finds the managers' root object by name at each call. EngineSingleton doesn't remember a failed
 * search, so a later call tries again.
 */
#include "foundation/managers/EngineSingleton.h"

#include "foundation/config/GameDefine.h"

using namespace engine;

Handle<SceneObject> FindManagerRoot() {
  const Handle<SceneObject> root = SceneObject::FindByName(GameDefine::GAME_MANAGER_SINGLETON_OBJ_NAME);
  if (!root) GameTool::LogError(fmt::format("场景里面找不到{}这个物体", GameDefine::GAME_MANAGER_SINGLETON_OBJ_NAME));
  return root;
}
