#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>
#include <string_view>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees; positive yaw turns right, positive pitch
// looks down. Vectors start as zero and rotations as none.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

// t is held within 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

// Wraps into 0 to `length`, also from below.
float Repeat(float value, float length);

// The shorter turn from one angle to another, -180 to 180.
float DeltaAngle(float from, float to);

// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float mostDistance);

// Pitch, yaw and roll as x, y and z; applied in the order z, x, y and read back within 0 to 360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

Quat LookRotation(Vec3 forward, Vec3 up = axis::up);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float mostDegrees);

// sRGB with straight alpha, each 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#RRGGBB" or "#RRGGBBAA", or one of a few plain names such as "white" and "clear".
  static std::optional<Color> Parse(std::string_view text);
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline Color Lerp(Color from, Color to, float t) { return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), t)); }

struct Ray {
  Vec3 origin;
  Vec3 direction;  // Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// A box along the axes.
struct Bounds {
  Vec3 min, max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Transformed(const Mat4& matrix) const;
};

// A rectangle along the axes, y up.
struct Rect {
  Vec2 min, max;

  Vec2 Center() const { return (min + max) * 0.5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
