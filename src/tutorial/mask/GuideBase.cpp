/*
 * Places a hole in the image's material and sizes it, either at once or by tweens. The target's
 * corners become a half size and a centre in canvas units; the centre is written here, while the
 * size goes through Enclose, which each shape writes in its own way. The tweens work on the stored
 * material and half size, so a new call ends the old ones first.
 */
#include "tutorial/mask/GuideBase.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr Vec2 beyondAnyScreen{2000};

}  // namespace

void GuideBase::Guide(const Canvas& canvas, Target target, TranslateType translateType, float time) {
  // A tween left from an earlier call would go on writing its old centre or scale into the
  // material set below.
  tween::Kill(*this);
  material = GetComponent<Image>()->GetMaterial();
  targetHalfSize = beyondAnyScreen;
  if (target) {
    const auto corners = target->WorldCorners();
    const Vec2 low = canvas.ScreenToLocal(corners[0]);
    const Vec2 high = canvas.ScreenToLocal(corners[2]);
    // Corners at (100, 50) and (300, 150) give a half size of (100, 50) and the centre (200, 100).
    targetHalfSize = (high - low) / 2.0f;
    const Vec3 center(low + targetHalfSize, 0);
    if (translateType == TranslateType::Direct) {
      SetCenter(center);
    } else {
      tween::Value(*this, 0, 1, time, [this, start = Center(), center](float part) {
        SetCenter(Lerp(start, center, part));
      }).Eased(Ease::Linear);
    }
  }
  Enclose(*material, targetHalfSize);
}

void GuideBase::Guide(const Canvas& canvas, Target target, float scale, float time, TranslateType translateType,
                      float moveTime) {
  // This call ends running tweens and sets the full size, so the closing-in has to start after it.
  Guide(canvas, target, translateType, moveTime);
  const auto resize = [this](float factor) { Enclose(*material, targetHalfSize * factor); };
  resize(scale);
  tween::Value(*this, scale, 1, time, resize).Eased(Ease::Linear);
}

Vec3 GuideBase::Center() const { return material ? Vec3(material->GetVector("_Center")) : Vec3(); }

void GuideBase::SetCenter(Vec3 center) { material->SetVector("_Center", Vec4(center, 0)); }
