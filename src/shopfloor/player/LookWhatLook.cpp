/*
 * On each fixed update, casts a ray from the middle of the screen and compares the item it finds
 * with the remembered one. An unchanged item hears nothing; on a change ClearOnLook reports the
 * loss, and the new item is stored before its OnLookMe runs.
 */
#include "shopfloor/player/LookWhatLook.h"

#include "engine/physics/Physics.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/DebugDrawing.h"
#include "shopfloor/items/ISensedByplayer.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;

ENGINE_COMPONENT(LookWhatLook);

namespace {

constexpr float maxDetectionDistance = 200;
constexpr size_t mostHits = 5;

Handle<ISensedByplayer> FindAtScreenCentre() {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  const Ray eyeRay = camera->ScreenPointToRay(platform::ScreenSize() / 2);
  GameTool::DrawRay(eyeRay.origin, eyeRay.direction * maxDetectionDistance, {1, 0, 0});
  return LookWhatLook::FindOn(eyeRay);
}

}  // namespace

Handle<ISensedByplayer> LookWhatLook::FindOn(const Ray& ray) {
  for (const RayHit& hit : physics::RaycastAll(ray, maxDetectionDistance, {}, mostHits)) {
    if (const auto sensed = hit.object->GetComponent<ISensedByplayer>()) return sensed;
  }
  return nullptr;
}

void LookWhatLook::OnFixedUpdate() {
  if (myBrain) EyeLineCheck();
}

void LookWhatLook::EyeLineCheck() {
  // At the counter nothing counts as seen, so the item last looked at is told that the gaze has
  // left.
  const auto seen = myBrain->CurrentState() == E_PlayerState::收银 ? nullptr : FindAtScreenCentre();
  // A null result goes on to ClearOnLook, which also notices an item destroyed since the last
  // check.
  if (seen && seen == i_OnLook) return;
  ClearOnLook();
  i_OnLook = seen;
  if (seen) seen->OnLookMe(*myBrain);
}

void LookWhatLook::ClearOnLook() {
  // Emptied before the item is told, so I_OnLook already reads null during that call. The copy
  // keeps its ticket, which tells a destroyed item from no item.
  const Handle<ISensedByplayer> left = std::exchange(i_OnLook, nullptr);
  if (left) {
    left->OnNotLookMe(*myBrain);
  } else if (left.GetTicket().IsSet()) {
    // It was destroyed under the gaze, and cannot say so itself.
    EventDispatcher::TriggerEvent(E_MessageType::OnItemGazedStateChange, nullptr);
  }
}
