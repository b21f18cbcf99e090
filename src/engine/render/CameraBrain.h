#pragma once

#include "engine/render/Listed.h"

namespace engine {

class VirtualCamera;

// Beside a Camera: puts it where the foremost virtual camera is, and eases it over when another takes the view. It cuts
// to the first one, and away from one that was destroyed.
class CameraBrain : public Listed<CameraBrain> {
 public:
  // For the frame loop, after the late steps, so that the view never trails what it is fixed to.
  static void UpdateAll();

  void Describe(Fields& fields) override { fields("blendSeconds", blendSeconds); }

  // True from the moment that another virtual camera is foremost until the view has reached it.
  bool IsBlending() const;

  // The length of the blends that start from now on.
  float blendSeconds = 1;

 private:
  struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
  };

  void Update();

  Handle<VirtualCamera> current;
  View shown;
  View blendStart;
  float blendLength = 0;
  float blendedFor = 0;
};

}  // namespace engine
