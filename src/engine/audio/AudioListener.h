#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The player's ears; it belongs on the main camera. Of several, the one enabled last hears. With none, sounds are
// heard from the world's origin.
class AudioListener : public Component {
 public:
  // A point of the world as seen from the ears: +x is to the right, +z ahead.
  static Vec3 OffsetOf(Vec3 point);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
