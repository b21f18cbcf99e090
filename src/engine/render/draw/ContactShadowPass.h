#pragma once

#include "engine/render/draw/QuadList.h"
#include "engine/render/draw/View.h"

namespace engine::draw {

// Draws every ContactShadow in one call.
class ContactShadowPass {
 public:
  ContactShadowPass();

  void Draw(const View& view) const;

 private:
  struct Patch {
    Vec3 center;
    float strength;
    Vec2 right;  // On the ground, of length 1.
    Vec2 half;
    float soft;
    float cornerRadius;
    Vec2 unused;
  };

  gl::Program program;
  QuadList<Patch> quads;
};

}  // namespace engine::draw
