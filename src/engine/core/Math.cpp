/*
 * Does the arithmetic on angles, vectors, rotations, colors and boxes, without any shared state.
 * DeltaAngle builds on Repeat, LookRotation on Normalized and RotateTowards on AngleBetween, so a
 * tolerance changed in the lower function also moves the results of the upper one.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <utility>

namespace engine {

float Repeat(float value, float length) {
  // floor rounds down, so -90 with a length of 360 gives -90 + 360 = 270. Rounding can turn a tiny
  // negative value into `length` itself.
  return glm::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float mostDistance) {
  const float distance = glm::distance(from, to);
  // The test for zero matters when mostDistance is negative: equal points would then divide by
  // zero.
  return distance <= mostDistance || distance == 0 ? to : from + (to - from) * (mostDistance / distance);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, axis::up) * glm::angleAxis(radians.x, axis::right) *
         glm::angleAxis(radians.z, axis::forward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(m[2].x, m[2].z);
  // Column 2 is where forward ends up, and its level part is the cosine of the pitch. Pitch thus
  // stays within -90 to 90: one of 100 reads back as 80, with yaw and roll half a turn further.
  glm::dvec3 radians(std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
  // Straight up or down, yaw and roll are the same turn: call it all yaw.
  if (level < 1e-5) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

  Vec3 degrees = glm::degrees(radians);
  for (int i = 0; i < 3; ++i) {
    // Rounding must not make 360 of a plain 0.
    degrees[i] = degrees[i] < -1e-4f ? degrees[i] + 360 : std::max(0.0f, degrees[i]);
  }
  return degrees;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == Vec3()) return {};
  Vec3 right = Normalized(glm::cross(up, forward));
  // With forward along `up` the cross product vanishes, so any axis that is clearly not parallel
  // to forward has to serve.
  if (right == Vec3()) right = std::abs(forward.x) < 0.9f ? axis::right : axis::forward;
  const Vec3 trueUp = glm::normalize(glm::cross(forward, right));
  return glm::quat_cast(glm::mat3(glm::cross(trueUp, forward), trueUp, forward));
}

float AngleBetween(Quat a, Quat b) {
  const float dot = std::abs(glm::dot(a, b));
  // A quaternion and its negative are the same rotation, hence the abs above. Rounding may lift
  // the dot past 1, where acos fails; the cut-off makes angles below about 0.16 degrees read as 0.
  return dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(dot));
}

Quat RotateTowards(Quat from, Quat to, float mostDegrees) {
  const float angle = AngleBetween(from, to);
  return angle <= mostDegrees ? to : glm::slerp(from, to, mostDegrees / angle);
}

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> named[] = {
      {"white", {1, 1, 1}},    {"black", {0, 0, 0}}, {"clear", {1, 1, 1, 0}}, {"red", {1, 0, 0}},
      {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},  {"yellow", {1, 1, 0}}};
  for (const auto& [name, color] : named) {
    if (name == text) return color;
  }

  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing must reach the end, so "#12345G" is refused. Six digits then get an opaque alpha:
  // FF0000 becomes FF0000FF.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return FromVec4(Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0f);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  Vec3 reach;
  // Each column is an axis of the old box after the transform. Summing their absolute half-lengths
  // encloses all eight corners: a 2 by 2 square turned by 45 degrees reaches 1.41 each way.
  for (int i = 0; i < 3; ++i) reach += glm::abs(Vec3(matrix[i])) * (Size()[i] * 0.5f);
  return {center - reach, center + reach};
}

}  // namespace engine
