#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
class Image;
}  // namespace engine

// Plays a spin, on the wheel's turning part. The clip "Wheel_Spin" whirls it back round to angle 0 and calls
// OnSpinSlowDown; a turn then brings the drawn sector under the pointer, and that sector's own clip hands the prize
// over. The prize was paid before, so cutting a spin short loses only the show.
class WheelSpinAniController : public engine::Component {
 public:
  static constexpr int sectorCount = 8;
  // Where a sector stands on the wheel, in degrees about the screen's axis.
  static float AngleOf(int sector) { return -360.0f / sectorCount * static_cast<float>(sector + 1); }

  void Describe(engine::Fields& fields) override;

  // Below `wheelGridsRoot` are the sectors' template and then the sectors. `onComplete` ends a spin that stops on none.
  void Initialize(engine::Callback<> onComplete, const engine::SceneObject& wheelGridsRoot);
  bool StartSpin(int sector);
  void OnSpinSlowDown();
  void OnSpinStop();

 private:
  void OnDisable() override;

  engine::Handle<engine::Animation> ani;
  std::vector<engine::Handle<engine::Animation>> gridGetAnimations;
  engine::Handle<engine::Image> fasterMask;  // The blur of speed.
  engine::Event<> onSpinComplete;
  int stopPos = -1;
  bool onSpin = false;
};
