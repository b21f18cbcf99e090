#pragma once

#include "engine/assets/Asset.h"

namespace engine {

// The light at one hour of the day.
struct Daylight {
  void Describe(Fields& fields);

  float brightness = 1;  // Of the ambient colour that stands for this hour.
  Color zenith;
  Color horizon;  // Also the haze.
  Color clouds;
  Color sun;          // Added where it is not in shadow.
  Color skyLight;     // On what faces up.
  Color groundLight;  // On what faces down.
  Color roomLight;    // In place of those two inside a Room.
  float night = 0;    // How strongly lamps, stars and `nightGlow` shine.
};

// The light of the world through the day, from Town.lighting.yaml.
struct Lighting {
  static constexpr std::string_view extension = ".lighting.yaml";
  static Lighting FromData(const DataNode& node);

  // Between the two hours nearest to the colour's brightness, and tinted by its hue.
  Daylight At(Color ambient) const;

  Vec3 towardsSun;
  Vec2 haze;  // The distances at which it begins and is complete.
  Color nightGlow;
  std::vector<Daylight> hours;  // From dark to bright.
};

// The game sets one colour, and sun, sky, haze and lamps follow from it.
namespace lighting {

Color AmbientColor();
// Its alpha means nothing.
void SetAmbientColor(Color color);

const Lighting& Settings();

}  // namespace lighting
}  // namespace engine
