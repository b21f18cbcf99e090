#pragma once

#include "engine/scene/Component.h"

// Beside a fixture's check box. While the fixture is carried it looks down through that box at five points, and says
// whether all of them are free floor; at other times the box keeps other fixtures off.
class RayCheck : public engine::Component {
 public:
  // Rays that look for the floor under a fixture start this far above it, over anything that a fixture stands on.
  static constexpr float rayHeight = 5;

  void Init(engine::LayerMask needCheckLayerMask) { layerMask = needCheckLayerMask; }
  void SetNeedCheck(bool on);
  // Raises OnCheckOver now, as every frame does while the check runs.
  void Check() const;

  engine::Event<bool> OnCheckOver;

 private:
  void OnUpdate() override;
  bool AnalyzeCheckObj(engine::Vec3 localOrigin) const;

  engine::LayerMask layerMask;
  bool needCheck = false;
};
