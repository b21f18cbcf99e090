/*
 * Removes itself at creation when the debug console isn't wanted; otherwise each use by the player
 * flips the shared logging flag in GameTool.
 */
#include "foundation/debug/DebugSwitchItem.h"

#include "foundation/debug/DebugShowManager.h"

ENGINE_COMPONENT(DebugSwitchItem);

void DebugSwitchItem::OnCreate() {
  myName.clear();
  if (!DebugShowManager::isWanted) Object().Destroy();
}

void DebugSwitchItem::OnHandleByPlayer(PBehaviour& /*player*/) {
  GameTool::SetNeedDebugLogShow(!GameTool::NeedDebugLogShow());
}
