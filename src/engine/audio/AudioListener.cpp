/*
 * Keeps the enabled listeners in the order of enabling and measures points from the newest, so
 * disabling that one hands hearing back to the one before.
 */
#include "engine/audio/AudioListener.h"

namespace engine {
namespace {

std::vector<const AudioListener*> listeners;

}  // namespace

ENGINE_COMPONENT(AudioListener);

Vec3 AudioListener::OffsetOf(Vec3 point) {
  if (listeners.empty()) return point;
  const SceneObject& ears = listeners.back()->Object();
  return glm::inverse(ears.Rotation()) * (point - ears.Position());
}

void AudioListener::OnEnable() { listeners.push_back(this); }

void AudioListener::OnDisable() { std::erase(listeners, this); }

}  // namespace engine
