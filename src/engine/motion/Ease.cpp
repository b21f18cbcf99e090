#include "engine/motion/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * pi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float pull = 1.70158f;  // Overshoots by a tenth.
  return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
  constexpr float period = 0.3f;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

// Parabolas under one gravity, each half as wide as the one after it; the last ends at its top.
float Bounce(float t) {
  float fromTop = (1 - t) * 2.75f;
  float halfWidth = 1;
  for (int hop = 0; hop < 3 && fromTop > halfWidth; ++hop) {
    fromTop -= halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return Quad(halfWidth) - Quad(fromTop);
}

// The "In" form of each family, in the order of the enum, which lists In, Out and InOut for each.
constexpr float (*families[])(float) = {Sine, Quad, Cubic, Quart, Quint, Circ, Back, Elastic, Bounce};
enum Form { in, out, inOut, formCount };

}  // namespace

float Progress(Ease ease, float fraction) {
  if (fraction >= 1) return 1;
  if (fraction <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return fraction;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto curve = families[index / formCount];
  switch (index % formCount) {
    case in: return curve(fraction);
    case out: return 1 - curve(1 - fraction);
    default: return fraction < 0.5f ? curve(2 * fraction) / 2 : 1 - curve(2 - 2 * fraction) / 2;
  }
}

}  // namespace engine
