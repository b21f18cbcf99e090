/*
 * Reads one layer of a sprite and draws it into a raster. The constructor fills either the
 * distance function or the picture, and DrawBody chooses by which one is there. MapOnto gives the
 * way from target pixels back to the layer's space; DrawFigure and DrawPicture walk the target
 * with it, colour each point with Shade and lay it down with Mix. Colours are premultiplied by
 * their alpha from Shade onwards.
 */
#include "engine/ui/sprite/SpriteLayer.h"

#include "engine/ui/sprite/Pictures.h"

namespace engine {

SpriteLayer::Gradient SpriteLayer::Gradient::FromData(const DataNode& node) {
  // A plain colour, or a map without 'to', is the end colour itself, with the default direction
  // downwards. An angle of 180 gives the same direction, (0, -1).
  if (!node.IsMap() || !node.Find("to")) return {.to = Read<Color>(node)};
  node.AllowOnly({"to", "angle", "radial"});
  const float angle = glm::radians(ReadOr(node, "angle", 180.0f));
  return {Read<Color>(node["to"]), {std::sin(angle), std::cos(angle)}, ReadOr(node, "radial", false)};
}

SpriteLayer::SpriteLayer(Sprite::PictureSource picture, Vec2 size)
    : picture(std::move(picture)), bounds{-size / 2.0f, size / 2.0f} {}

SpriteLayer::SpriteLayer(const DataNode& node, Vec2 spriteSize) {
  LayerKeys keys(node);
  const Vec2 size = keys.Take("size", spriteSize);
  if (const auto figure = Figure::Read(keys)) {
    distance = figure->distance;
    bounds = figure->bounds;
  } else {
    picture = pictures::Read(keys, size);
    bounds = {-size / 2.0f, size / 2.0f};
    if (!picture) node.Fail("a layer needs a figure or a picture, such as 'circle' or 'emoji'");
  }
  at = keys.Take("at", at);
  turn = keys.Take("turn", turn);
  scale = keys.Take("scale", scale);
  color = keys.Take("color", color);
  alpha = keys.Take("alpha", alpha);
  gradient = keys.Take("gradient", gradient);
  stroke = keys.Take("stroke", stroke);
  strokeColor = keys.Take("strokeColor", strokeColor);
  shadow = keys.Take("shadow", shadow);
  blur = keys.Take("blur", blur);
  blend = keys.Take("blend", blend);
  // Must follow the last Take, since a key that has not been asked for by now is refused.
  keys.RefuseOthers();
  // MapOnto divides by the scale, so it cannot be 0. A negative scale is allowed and mirrors the
  // layer.
  if (scale.x == 0 || scale.y == 0 || size.x <= 0 || size.y <= 0) node.Fail("this layer has no size");
}

void SpriteLayer::Draw(Raster& target, Vec2 pixelsPerUnit) const {
  const Mapping mapping = MapOnto(target, pixelsPerUnit);
  if (!shadow && blur <= 0) return DrawBody(target, mapping, blend);

  Raster body(target.Size());
  // The body is put together with Over, and the layer's own blend waits until it meets the target.
  // Inside would draw nothing here, as the fresh raster has no alpha below.
  DrawBody(body, mapping, Blend::Over);
  if (blur > 0) body = body.Blurred(blur * pixelsPerUnit.x);
  if (shadow) {
    const Raster soft = body.Blurred(shadow->blur * pixelsPerUnit.x);
    // Looks back from the pixel's centre by the offset: with an offset of 4 units at 2 pixels
    // each, pixel 20 samples the body at 12.5. The shadow is mixed before the body and so lies
    // beneath it.
    const Vec2 shift = 0.5f - shadow->offset * pixelsPerUnit;
    const Vec4 ink = Premultiplied(shadow->color);
    target.ForEach([&](int x, int y, Vec4& pixel) { Mix(pixel, ink * soft.Sample(Vec2(x, y) + shift).a, blend); });
  }
  target.ForEach([&](int x, int y, Vec4& pixel) { Mix(pixel, body.At(x, y), blend); });
}

SpriteLayer::Mapping SpriteLayer::MapOnto(const Raster& target, Vec2 pixelsPerUnit) const {
  const float sin = std::sin(glm::radians(turn)), cos = std::cos(glm::radians(turn));
  // The inverse of the layer's placement: it undoes the turn and then the scale. `at` is taken off
  // in the origin below.
  const glm::mat2 toLayer(Vec2(cos, sin) / scale, Vec2(-sin, cos) / scale);
  const glm::mat2 steps(toLayer[0] / pixelsPerUnit.x, toLayer[1] / pixelsPerUnit.y);
  // Pixels are measured at their centres from the middle of the target: in one 100 pixels wide,
  // the first is at -49.5. An uneven scale is averaged by area, so 4 by 1 at one pixel per unit
  // counts as 2.
  return {steps * (0.5f - Vec2(target.Size()) / 2.0f) - toLayer * at, steps,
          1 / std::sqrt(std::abs(glm::determinant(steps)))};
}

void SpriteLayer::DrawBody(Raster& target, const Mapping& mapping, Blend mode) const {
  picture ? DrawPicture(target, mapping, mode) : DrawFigure(target, mapping, mode);
}

void SpriteLayer::DrawFigure(Raster& target, const Mapping& mapping, Blend mode) const {
  const float step = glm::length(mapping.steps[0]);
  const float edge = stroke + 1 / mapping.pixelsPerUnit;
  // Half at the edge itself, full from half a pixel inside, none from half a pixel outside.
  const auto coverage = [&](float beyond) { return Clamp01(0.5f - beyond * mapping.pixelsPerUnit); };
  for (int y = 0; y < target.Size().y; ++y) {
    for (int x = 0; x < target.Size().x;) {
      // The pixels that are nearer than the edge lie on the same side of it.
      const float away = distance(mapping(x, y));
      // The distance tells how many pixels cannot reach the edge, and half of them are taken as a
      // margin: 41 away with an edge of 1 and a step of 1 gives a run of 20. A run is at least 1,
      // so that the loop advances, and ends with the row.
      const float run = glm::clamp((std::abs(away) - edge) / step / 2, 1.0f, static_cast<float>(target.Size().x - x));
      const int end = x + static_cast<int>(run);
      // One distance serves the whole run, because a run longer than a pixel occurs only where the
      // coverage is already 0 or 1. Outside, the run is skipped unpainted.
      for (; away < edge && x < end; ++x) {
        Mix(target.At(x, y), Shade(mapping(x, y), Vec4(coverage(away)), coverage(away - stroke)), mode);
      }
      x = end;
    }
  }
}

void SpriteLayer::DrawPicture(Raster& target, const Mapping& mapping, Blend mode) const {
  const glm::mat2 toTarget = glm::inverse(mapping.steps);
  // Target pixels per unit along the layer's own axes, so the picture is rendered at the size at
  // which it appears, scale included.
  const Vec2 density(glm::length(toTarget[0]), glm::length(toTarget[1]));

  const Raster body = picture(glm::max(glm::round(bounds.Size() * density), 1.0f))
                          .Padded(static_cast<int>(std::ceil(stroke * mapping.pixelsPerUnit)));
  const Raster outlined = stroke > 0 ? body.Silhouette(stroke * mapping.pixelsPerUnit) : Raster();
  // An upright picture is moved onto whole pixels, so that it stays sharp.
  const Vec2 first = mapping(0, 0) * density + Vec2(body.Size()) / 2.0f;
  // Moves the samples onto the centres of texels: if the first falls at -3.2, the shift is -0.3
  // and it reads at -3.5. On a turned picture no shift could do this for all pixels.
  const Vec2 center = Vec2(body.Size()) / 2.0f + (turn == 0 ? 0.5f - glm::fract(first) : Vec2());
  target.ForEach([&](int x, int y, Vec4& pixel) {
    const Vec2 point = mapping(x, y);
    const Vec2 texel = point * density + center;
    if (!Rect{Vec2(-1), Vec2(body.Size() + 1)}.Contains(texel)) return;
    Mix(pixel, Shade(point, body.Sample(texel), stroke > 0 ? outlined.Sample(texel).a : 0), mode);
  });
}

Vec4 SpriteLayer::Shade(Vec2 point, Vec4 body, float outlined) const {
  Vec4 paint = Premultiplied(color);
  if (gradient) {
    const Vec2 within = (point - bounds.Center()) / glm::max(bounds.Size(), 1e-3f);
    // Along the direction the share runs from 0 at one side of the bounds to 1 at the other. A
    // radial one is 0 at the centre and 1 at the middle of each side.
    const float share = gradient->radial ? 2 * glm::length(within) : glm::dot(within, gradient->direction) + 0.5f;
    paint = Lerp(paint, Premultiplied(gradient->to), share);
  }
  // The stroke fills only what the body leaves open: where the body covers 0.3 of an outlined
  // pixel, the stroke adds 0.7, so no seam shows between them.
  return (body * paint + Premultiplied(strokeColor) * std::max(outlined - body.a, 0.0f)) * alpha;
}

void SpriteLayer::Mix(Vec4& below, Vec4 above, Blend mode) {
  // Inside weighs the new colour by the alpha below, which leaves that alpha unchanged. Erase adds
  // no colour and only thins what is there: 0.8 under an alpha of 0.5 becomes 0.4.
  const float share = mode == Blend::Over ? 1 : mode == Blend::Inside ? below.a : 0;
  below = above * share + below * (1 - above.a);
}

}  // namespace engine
