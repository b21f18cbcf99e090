/*
 * Walks the scene trees below the canvases and paints their enabled graphics into one shared
 * batch, which each entry point draws and so empties before the other uses it. Alpha multiplies on
 * the way down, while masks are world planes on a stack that is cut back after each object. World
 * canvases go from far to near because they blend without writing depth. Each entry point has its
 * own atlas, whose frame begins before anything is painted.
 */
#include "engine/ui/draw/CanvasDrawing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/WorldCanvas.h"
#include "engine/ui/draw/Painter.h"

namespace engine {
namespace {

constexpr float invisible = 0.5f / 255;
// How far shadows and outlines may reach beyond their rectangle, in units.
constexpr float overhang = 100;

Batch batch;

// Paints the tree below one canvas.
class TreePainter {
 public:
  explicit TreePainter(Painter::Surface surface) : surface(surface) {}

  void Paint(const SceneObject& object, float alpha = 1) {
    if (const auto* group = Enabled<CanvasGroup>(object)) alpha *= Clamp01(group->alpha);
    // Nothing below could show either: each factor of alpha is at most 1, and a scale of zero
    // flattens the children too.
    if (alpha < invisible || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;

    const size_t outerMasks = masks.size();
    if (const auto rect = object.GetRect()) {
      for (const auto& component : object.ComponentView()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic && graphic->IsEnabled()) Paint(*graphic, rect->LocalRect(), alpha);
      }
      // Added after the object's own graphics, so the mask cuts only its children.
      if (Enabled<RectMask>(object)) AddMask(*rect);
    }
    for (const SceneObject* child : object.ChildView()) {
      if (child->IsActiveSelf() && !Enabled<Canvas>(*child)) Paint(*child, alpha);
    }
    // Drops the masks of this branch, so that siblings are cut only by the outer ones.
    masks.resize(outerMasks);
  }

 private:
  void Paint(const Graphic& graphic, const Rect& rect, float alpha) const {
    const float opacity = alpha * Clamp01(graphic.GetColor().a);
    if (opacity < invisible) return;
    const Painter painter(surface, graphic.Object().WorldMatrix(), opacity, graphic.IsGreyed(), masks);
    if (!painter.IsCutAway({rect.min - overhang, rect.max + overhang})) Guarded([&] { graphic.Paint(painter); });
  }

  // In a rectangle, the way from one corner to the next is also the inward normal of the side it
  // leaves. From (100, 100) to (100, 0) the plane is (0, -100, 0, 10000), which keeps y up to 100.
  // The normals are not of unit length; only the sign counts.
  void AddMask(const RectTransform& rect) {
    const auto corners = rect.WorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec3 inwards = corners[(i + 1) % corners.size()] - corners[i];
      masks.emplace_back(inwards, -glm::dot(inwards, corners[i]));
    }
  }

  Painter::Surface surface;
  std::vector<Vec4> masks;
};

// Rejects a rectangle only when all its corners lie outside the same clip plane, so one near a
// corner of the view may pass unseen. Comparing with w instead of dividing by it also copes with
// points behind the eye.
bool IsInView(const RectTransform& rect, const Mat4& toClipSpace) {
  glm::bvec3 allBefore(true), allBeyond(true);
  for (const Vec3& corner : rect.WorldCorners()) {
    const Vec4 point = toClipSpace * Vec4(corner, 1);
    allBefore = allBefore && glm::lessThan(Vec3(point), Vec3(-point.w));
    allBeyond = allBeyond && glm::greaterThan(Vec3(point), Vec3(point.w));
  }
  return !glm::any(allBefore) && !glm::any(allBeyond);
}

// From the farthest to the nearest.
std::vector<const WorldCanvas*> SeenBy(const Camera& camera) {
  const Vec3 eye = camera.Object().Position();
  const Mat4 toClipSpace = camera.ViewProjectionMatrix();
  std::vector<const WorldCanvas*> seen;
  for (const WorldCanvas* canvas : WorldCanvas::All()) {
    const SceneObject& object = canvas->Object();
    const Vec3 away = object.Position() - eye;
    // The dot product is positive only while the eye is on the side that Forward points away from.
    if (glm::length(away) > canvas->range || glm::dot(away, object.Forward()) <= 0) continue;
    if (!object.GetRect() || IsInView(*object.GetRect(), toClipSpace)) seen.push_back(canvas);
  }
  std::ranges::stable_sort(seen, std::greater(),
                           [&](const WorldCanvas* canvas) { return glm::distance(canvas->Object().Position(), eye); });
  return seen;
}

}  // namespace

void DrawWorldCanvases() {
  // The last part of its range, over which a canvas fades instead of vanishing.
  constexpr float fadingShare = 0.15f;
  // One page holds all of the shop: price tags that alternate between two would each cost a call.
  static Atlas atlas(2048, 4);
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;

  atlas.BeginFrame();
  for (const WorldCanvas* canvas : SeenBy(*camera)) {
    const float distance = glm::distance(canvas->Object().Position(), camera->Object().Position());
    // With a range of 40 the fade starts at 34: at 37 it gives 0.075 / 0.15, or half.
    const float alpha = Clamp01((1 - distance / canvas->range) / fadingShare);
    TreePainter({batch, atlas, canvas->density, false}).Paint(canvas->Object(), alpha);
  }
  batch.Draw(camera->ViewProjectionMatrix(), true);
}

void DrawScreenCanvases() {
  static Atlas atlas(2048, 0);
  atlas.BeginFrame();
  for (const Handle<Canvas>& canvas : Canvas::Live()) {
    TreePainter({batch, atlas, canvas->ScaleFactor(), true}).Paint(canvas->Object());
  }

  // Places on screen canvases count in pixels from the lower left: on a screen 1920 wide, x = 0
  // goes to -1 and x = 1920 to 1.
  const glm::ivec2 screen = platform::ScreenSize();
  glViewport(0, 0, screen.x, screen.y);
  // Flat, so that what is turned about its x or y is never cut off in depth.
  batch.Draw(glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / Vec2(screen), 0)), false);
}

}  // namespace engine
