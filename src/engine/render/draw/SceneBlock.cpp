/*
 * Gathers the frame's camera, daylight, room and nearest lamps into one struct and sends it to
 * uniform binding 0; the matching GLSL text is handed out separately. Upload fills in all but the
 * lamps, has ChooseLamps add those, and then copies the struct to the buffer. The constant
 * mostLamps sizes the lamp arrays on both sides.
 */
#include "engine/render/draw/SceneBlock.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Lamp.h"
#include "engine/render/Lighting.h"
#include "engine/render/Room.h"

namespace engine::draw {
namespace {

constexpr int mostLamps = 8;
constexpr float lampFadeDistance = 3;

// The two must agree member for member.
constexpr std::string_view declaration = R"(
layout(std140) uniform Scene {
  mat4 viewProjection;
  mat4 worldToShadow;
  mat4 screenToDirection;
  vec4 eye;         // w: seconds
  vec4 screen;      // xy: pixels
  vec4 towardsSun;
  vec4 sun;
  vec4 skyLight;
  vec4 groundLight;
  vec4 roomLight;
  vec4 roomCenter;
  vec4 roomReach;
  vec4 zenith;
  vec4 horizon;
  vec4 clouds;
  vec4 haze;        // x: where it begins, y: 1 / its depth
  vec4 nightGlow;   // a: how far it is night
  vec4 lampPlaces[LAMPS];  // w: 1 / range squared
  vec4 lampColors[LAMPS];
};
// Of a quad that is drawn without vertices: each -1 or 1.
#define QUAD_CORNER (vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0)
)";

// Holds just matrices and four-float values, so std140 adds no padding and the bytes can be copied
// as they are. A lone float or Vec3 would shift what follows it.
struct Uniforms {
  Mat4 viewProjection, worldToShadow, screenToDirection;
  Vec4 eye, screen, towardsSun;
  Color sun, skyLight, groundLight, roomLight;
  Vec4 roomCenter, roomReach;
  Color zenith, horizon, clouds;
  Vec4 haze;
  Color nightGlow;
  Vec4 lampPlaces[mostLamps], lampColors[mostLamps];
};

bool ChooseLamps(const View& view, float night, Uniforms& uniforms) {
  if (night <= 0) return false;
  std::vector<std::pair<float, const Lamp*>> seen;
  for (const Lamp* lamp : Lamp::All()) {
    const Vec3 place = lamp->Object().Position();
    // A range of zero must be dropped here, since 1 / range squared is taken below. The box spans
    // the lamp's whole reach, so a lamp out of view still counts if its light may come into view.
    if (lamp->range <= 0 || !view.frustum.Touches({place - lamp->range, place + lamp->range})) continue;
    seen.emplace_back(glm::distance(place, view.eye), lamp);
  }
  std::ranges::stable_sort(seen, {}, [](const auto& entry) { return entry.first; });

  // A lamp that is about to lose its place fades instead of going out.
  const float cutOff = seen.size() > mostLamps ? seen[mostLamps].first : INFINITY;
  for (int i = 0; i < std::min<int>(mostLamps, seen.size()); ++i) {
    const auto& [distance, lamp] = seen[i];
    uniforms.lampPlaces[i] = {lamp->Object().Position(), 1 / (lamp->range * lamp->range)};
    // With the ninth lamp at 20, one at 18.5 shines at (20 - 18.5) / 3 = half strength and one at
    // 20 not at all, so trading places shows no jump. With eight lamps or fewer the factor is 1.
    uniforms.lampColors[i] =
        lamp->color.ToVec4() * lamp->intensity * night * Clamp01((cutOff - distance) / lampFadeDistance);
  }
  return !seen.empty();
}

}  // namespace

std::string SceneBlock::Declaration() { return fmt::format("#define LAMPS {}\n{}", mostLamps, declaration); }

bool SceneBlock::Upload(const View& view, const Mat4& worldToShadow) const {
  const Lighting& settings = lighting::Settings();
  const Daylight light = settings.At(lighting::AmbientColor());
  const Bounds room = Room::CurrentBounds();
  // For screenToDirection, corners are stretched by the half extent first and then rotated into
  // the world. Haze from 40 to 120 would give 1 / 80 = 0.0125.
  Uniforms uniforms{.viewProjection = view.viewProjection,
                    .worldToShadow = worldToShadow,
                    .screenToDirection = glm::scale(glm::mat4_cast(view.rotation), Vec3(view.halfExtent, 1)),
                    .eye = {view.eye, time::Now()},
                    .screen = {view.screen, 0, 0},
                    .towardsSun = {settings.towardsSun, 0},
                    .sun = light.sun,
                    .skyLight = light.skyLight,
                    .groundLight = light.groundLight,
                    .roomLight = light.roomLight,
                    .roomCenter = {room.Center(), 0},
                    .roomReach = {room.Size() / 2.0f, 0},
                    .zenith = light.zenith,
                    .horizon = light.horizon,
                    .clouds = light.clouds,
                    .haze = {settings.haze.x, 1 / (settings.haze.y - settings.haze.x), 0, 0},
                    .nightGlow = settings.nightGlow.WithAlpha(light.night)};
  const bool hasLamps = ChooseLamps(view, light.night, uniforms);

  // This also binds the buffer to the general uniform target, which the upload then writes to.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
  gl::Upload(GL_UNIFORM_BUFFER, std::span(&uniforms, 1));
  return hasLamps;
}

}  // namespace engine::draw
