/*
 * Keeps a root rectangle fitted to the screen. Fit derives size, scale and position from the
 * current screen size on each update, so a resize needs no message; the setters run it at once as
 * well.
 */
#include "engine/ui/Canvas.h"

#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

// At least one pixel each way, since Size and ScreenToLocal divide by the scale that comes from
// it.
Vec2 ScreenPixels() { return glm::max(Vec2(platform::ScreenSize()), Vec2(1)); }

}  // namespace

ENGINE_COMPONENT(Canvas);

std::vector<Handle<Canvas>> Canvas::Live() {
  std::vector<Canvas*> sorted(All().begin(), All().end());
  std::ranges::sort(sorted, {},
                    [](const Canvas* canvas) { return std::pair(canvas->order, canvas->Object().InstanceId()); });
  return {sorted.begin(), sorted.end()};
}

void Canvas::Describe(Fields& fields) {
  fields("reference", reference);
  fields("match", match);
  fields("order", order);
}

float Canvas::ScaleFactor() const {
  const Vec2 ratio = ScreenPixels() / reference;
  // A 960 x 1080 screen against 1920 x 1080 has the ratios 0.5 and 1: without a match the scale is
  // 0.5, with a match of 0.5 about 0.71.
  return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const { return ScreenPixels() / ScaleFactor(); }

Vec2 Canvas::ScreenToLocal(Vec2 screenPoint) const { return (screenPoint - ScreenPixels() / 2.0f) / ScaleFactor(); }

void Canvas::SetReference(Vec2 size) {
  reference = size;
  Fit();
}

void Canvas::SetMatch(std::optional<float> widthOrHeight) {
  match = widthOrHeight;
  Fit();
}

void Canvas::OnEnable() {
  Listed::OnEnable();
  Fit();
}

void Canvas::Fit() {
  RectTransform& rect = Object().GetOrAddComponent<RectTransform>();
  rect.SetPivot(Vec2(0.5f));
  rect.SetSize(Size());
  Object().SetLocalScale(Vec3(ScaleFactor()));
  Object().SetPose(Vec3(ScreenPixels() / 2.0f, 0), Quat());
}

}  // namespace engine
