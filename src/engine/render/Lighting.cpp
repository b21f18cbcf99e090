/*
 * Reads the hours of the day from data and blends the two nearest to an ambient colour into one
 * Daylight. FromData leaves the hours sorted and not empty, and At relies on both. The ambient
 * colour is shared state that the game sets and drawing code can read back.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

namespace engine {
namespace {

Color ambientColor;

// Both Describe and At walk this table, so a colour left out of it would be neither read nor
// blended.
constexpr std::pair<std::string_view, Color Daylight::*> colors[] = {
    {"zenith", &Daylight::zenith},      {"horizon", &Daylight::horizon},
    {"clouds", &Daylight::clouds},      {"sun", &Daylight::sun},
    {"skyLight", &Daylight::skyLight},  {"groundLight", &Daylight::groundLight},
    {"roomLight", &Daylight::roomLight}};

}  // namespace

ENGINE_ASSET(Lighting);

void Daylight::Describe(Fields& fields) {
  fields("brightness", brightness);
  fields("night", night);
  for (const auto& [name, color] : colors) fields(name, this->*color);
}

Lighting Lighting::FromData(const DataNode& node) {
  node.AllowOnly({"towardsSun", "haze", "nightGlow", "hours"});
  Lighting lighting{Normalized(Read<Vec3>(node["towardsSun"])), Read<Vec2>(node["haze"]),
                    Read<Color>(node["nightGlow"]), Read<std::vector<Daylight>>(node["hours"])};
  if (lighting.hours.empty()) node["hours"].Fail("expected at least one hour");
  std::ranges::sort(lighting.hours, {}, &Daylight::brightness);
  return lighting;
}

Daylight Lighting::At(Color ambient) const {
  // The floor keeps a black ambient colour from dividing by zero below.
  const float brightness = std::max({ambient.r, ambient.g, ambient.b, 1e-3f});
  const auto next = std::ranges::lower_bound(hours, brightness, {}, &Daylight::brightness);
  // Beyond either end of the list, both neighbours are the same hour.
  const Daylight& darker = next == hours.begin() ? *next : next[-1];
  const Daylight& brighter = next == hours.end() ? darker : *next;
  // With hours at 0.2 and 1.0, a brightness of 0.4 gives a share of 0.25.
  const float share = (brightness - darker.brightness) / std::max(brighter.brightness - darker.brightness, 1e-6f);

  Daylight light{.brightness = brightness, .night = Lerp(darker.night, brighter.night, share)};
  // Scaled so that the strongest channel is 1: (0.4, 0.2, 0.1) becomes (1, 0.5, 0.25). Alpha
  // becomes 1 and so leaves the blended alpha alone.
  const Vec4 hue = Vec4(ambient.r, ambient.g, ambient.b, brightness) / brightness;
  for (const auto& [name, color] : colors) {
    light.*color = Color::FromVec4(Lerp(darker.*color, brighter.*color, share).ToVec4() * hue);
  }
  return light;
}

namespace lighting {

Color AmbientColor() { return ambientColor; }

void SetAmbientColor(Color color) { ambientColor = color; }

const Lighting& Settings() { return *assets::Load<Lighting>("Town"); }

}  // namespace lighting
}  // namespace engine
