/*
 * GLSL text for lighting meshes: Lamplight serves both stages, the vertex stage places and tints,
 * and the fragment stage sums the light and finishes the pixel. The outputs of one stage and the
 * inputs of the next must match in name, type and LAMPS_BY_VERTEX setting. Names used but not
 * declared here, such as LAMPS, lampPlaces, WorldPosition and nightGlow, have to come ahead of
 * these texts in the assembled source, and Lamplight ahead of a main that calls it. A lamp's light
 * ends where squared distance times lampPlaces.w reaches 1: with w at 0.25, that is 2 units away.
 */
#pragma once

#include <string_view>

// How a mesh's surface is lit. Light multiplies the colours as they are written, without a detour through linear
// space: the palette then shows as it was chosen, and it is the cheapest way.
namespace engine::draw {

// For both stages.
inline constexpr std::string_view lamplightShader = R"(
vec3 Lamplight(vec3 place, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < LAMPS; ++i) {
    vec3 towards = lampPlaces[i].xyz - place;
    float squared = dot(towards, towards);
    float fall = max(1.0 - squared * lampPlaces[i].w, 0.0);
    sum += lampColors[i].rgb * (fall * fall * (0.55 + 0.45 * dot(normal, towards) * inversesqrt(squared + 0.01)));
  }
  return sum;
}
)";

// The three rows hold the mesh's matrix, so the normal times mat3 of them equals matrix times
// normal. Stretched by 2 along x, a normal's x is divided by 4 and then multiplied by 2, which
// leaves the half that a normal needs. Night glow starts when nightGlow.a passes 0.15 and is full
// at 0.55, scaled by finish.y. With coverAndGlow.x at 1 the mesh's own colour gives way to the
// tint, and finish.w does the tinting otherwise. The strongest of the three glows travels in
// placeAndGlow.w, where 1 means that the surface ignores light.
inline constexpr std::string_view surfaceVertexShader = R"(
out vec4 paint;
out vec4 normalAndGloss;
out vec4 placeAndGlow;
out vec2 pictureAt;
#if LAMPS_BY_VERTEX
out vec3 lamps;
#endif

void main() {
  vec3 place = WorldPosition();
  // Dividing by the squared scale keeps normals upright on a stretched mesh.
  vec3 squaredScale = row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz;
  vec3 turned = (normal / max(squaredScale, 1e-8)) * mat3(row0.xyz, row1.xyz, row2.xyz);

  float lit = finish.y * smoothstep(0.15, 0.55, nightGlow.a);
  vec3 own = mix(color.rgb, vec3(1.0), coverAndGlow.x) * mix(vec3(1.0), tint.rgb, max(finish.w, coverAndGlow.x));
  turned = normalize(turned);
  // A mesh that is covered in one colour needs stronger shading to keep its form.
  own *= 1.0 + coverAndGlow.x * dot(turned, vec3(0.16, 0.4, 0.04));
  paint = vec4(mix(own, nightGlow.rgb * (0.8 + 0.25 * own), lit), color.a * tint.a);
  normalAndGloss = vec4(turned, finish.z);
  placeAndGlow = vec4(place, max(max(finish.x, lit), coverAndGlow.y));
  pictureAt = uv;
#if LAMPS_BY_VERTEX
  lamps = Lamplight(place, turned);
#endif
  gl_Position = viewProjection * vec4(place, 1.0);
}
)";

// The picture is sampled ahead of the test for plain vertices (x below -0.5), because derivatives
// are undefined inside such a branch. Nearly clear pixels are discarded before the division by
// their alpha. Lamps come after room, sky and sun, since they fill only the gap that is left:
// light of 0.6 under a limit of 1.14 gains 0.27 from a lamp of 0.45. The roll-off turns 1.0 into
// 0.965 and reaches 1 at 1.14. Colour leaves multiplied by alpha, so blending must not multiply it
// again, and the sheen is weighted by the new alpha to suit that.
inline constexpr std::string_view surfaceFragmentShader = R"(
in vec4 paint;
in vec4 normalAndGloss;
in vec4 placeAndGlow;
in vec2 pictureAt;
#if LAMPS_BY_VERTEX
in vec3 lamps;
#endif
uniform sampler2D picture;
uniform sampler2D sunShadow;
out vec4 pixel;

float Unit(float value) { return clamp(value, 0.0, 1.0); }

float Sunshine(vec3 place, vec3 normal) {
  // Looked up a little off the surface, which would otherwise shade itself.
  vec3 at = (worldToShadow * vec4(place + normal * 0.1, 1.0)).xyz;
  vec2 stopped = textureLod(sunShadow, at.xy, 0.0).rg;
  return 1.0 - smoothstep(0.0, 1.0, stopped.g) * Unit((stopped.r / (stopped.g + 0.001) - at.z) * 110.0);
}

// How much light the ground, and a room's walls and ceiling, keep from what stands close to them.
float Nook(vec3 place, vec3 normal, float indoors) {
  vec3 near = clamp(1.0 - (roomReach.xyz - abs(place - roomCenter.xyz)), 0.0, 1.0) * indoors;
  near.y = max(near.y, Unit(1.0 - abs(place.y) * 1.6));
  // Little of it falls on a floor, since the wall beside it may be glass or a doorway.
  return (0.15 - 0.11 * Unit(normal.y)) * dot(near * near, 1.0 - abs(normal));
}

void main() {
  vec4 surface = paint;
#if PICTURED
  vec4 printed = texture(picture, pictureAt, -0.4);
  if (pictureAt.x < -0.5) printed = vec4(1.0);
  if (printed.a < 0.02) discard;
  surface *= vec4(printed.rgb / printed.a, printed.a);
#endif
  vec3 place = placeAndGlow.xyz;
  vec3 normal = normalize(normalAndGloss.xyz);
  float gloss = normalAndGloss.w;
  float away = distance(eye.xyz, place);
  vec3 towardsEye = (eye.xyz - place) / away;
  float squareOn = Unit(dot(normal, towardsEye));

  vec3 light = roomLight.rgb * (0.88 + dot(normal, vec3(0.05, 0.07, -0.03)) + 0.03 * abs(normal.y));
#if OUTDOORS
  vec3 toWalls = roomReach.xyz + 0.12 - abs(place + normal * 0.06 - roomCenter.xyz);
  float indoors = Unit(min(toWalls.x, min(toWalls.y, toWalls.z)) * 12.0);
  float facing = dot(normal, towardsSun.xyz);
  // What faces away from the sun catches the light that the street throws back.
  vec3 shade = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) + sun.rgb * (0.45 * Unit(-facing));
  light = mix(shade, light, indoors);
  light += sun.rgb * (Unit(facing * 1.35) * Sunshine(place, normal) * (1.0 - 0.45 * indoors));
#else
  const float indoors = 1.0;
#endif
  light *= 0.93 + 0.15 * squareOn - Nook(place, normal, indoors);
#if LAMPS_BY_PIXEL
  vec3 lamps = Lamplight(place, normal);
#endif
#if LAMPS_BY_PIXEL || LAMPS_BY_VERTEX
  // Lamps fill up towards full light, so that several together never burn a surface out.
  light += max(mix(vec3(1.4, 1.2, 0.85), vec3(1.14, 1.08, 0.97), indoors) - light, 0.0) * lamps / (lamps + 0.45);
#endif

  // Shade deepens a colour instead of greying it.
  float depth = Unit(1.0 - light.g) * (0.7 - 0.6 * nightGlow.a);
  vec3 color = surface.rgb * light;
  color *= 1.0 - depth * (max(surface.r, max(surface.g, surface.b)) - surface.rgb);

  float glint = Unit(dot(normal, normalize(towardsEye + vec3(0.25, 0.8, -0.2))) * 14.0 - 13.0);
  float rim = (1.0 - squareOn) * (1.0 - squareOn);
  color += light * (gloss * (0.42 * glint * glint * glint + 0.16 * rim * rim));
#if GLASSY
  // A strip that grows thinner than a pixel, as grout does, fades instead of breaking into dashes.
  surface.a *= Unit(1.5 - fwidth(pictureAt.x) * 1.1);
  // Slanted streaks of sky that slide as the eye moves, and more of it at a glancing angle.
  float slant = dot(place - eye.xyz * 0.25, vec3(0.42, 0.3, 0.42));
  float streak = Unit(5.0 - abs(fract(slant) - 0.3) * 45.0) + Unit(2.0 - abs(fract(slant) - 0.49) * 60.0);
  float sheen = Unit(gloss * 10.0) * (0.07 * streak * (1.0 - abs(normal.y)) + 0.25 * rim * rim);
  surface.a += sheen * (1.0 - surface.a);
  color = mix(color, light, sheen / max(surface.a, 0.001));
#endif

  // Bright colours roll off towards white instead of clipping.
  vec3 over = clamp(color - 0.86, 0.0, 0.28);
  color = mix(min(color, 1.14) - over * over / 0.56, surface.rgb, placeAndGlow.w);
#if OUTDOORS
  float mist = Unit((away - haze.x) * haze.y);
  color = mix(color, horizon.rgb, mist * (2.0 - mist) * (1.0 - 0.5 * placeAndGlow.w));
#endif
  pixel = vec4(color * surface.a, surface.a);
}
)";

}  // namespace engine::draw
