/*
 * Chooses between the round and the rectangular hole on one object and passes the movement on to
 * the matching guide. The plain Guide stores target and shape and swaps the image's material; the
 * longer ones do that first and then call the chosen shape. The stored target also decides which
 * touches the overlay takes.
 */
#include "tutorial/mask/GuideController.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "tutorial/mask/CircleGuide.h"
#include "tutorial/mask/RectGuide.h"

using namespace engine;

ENGINE_COMPONENT(GuideController);

void GuideController::Describe(Fields& fields) {
  fields("rectMat", rectMat);
  fields("circleMat", circleMat);
}

void GuideController::OnCreate() {
  // A missing image or material stops the setup here, before Guide can use it.
  if (!GetComponent<Image>()) throw Error("mask 初始化失败!");
  if (!rectMat || !circleMat) throw Error("材质未赋值!");
}

GuideBase& GuideController::Shape() const {
  if (guideType == GuideType::Circle) return *GetComponent<CircleGuide>();
  return *GetComponent<RectGuide>();
}

void GuideController::Guide(GuideBase::Target newTarget, GuideType type) {
  target = newTarget;
  guideType = type;
  GetComponent<Image>()->SetMaterial(type == GuideType::Circle ? circleMat : rectMat);
}

void GuideController::Guide(const Canvas& canvas, GuideBase::Target newTarget, GuideType type,
                            TranslateType translateType, float time) {
  // The material has to be swapped first, because GuideBase takes the one that it writes to from
  // the Image.
  Guide(newTarget, type);
  Shape().Guide(canvas, target, translateType, time);
}

void GuideController::Guide(const Canvas& canvas, GuideBase::Target newTarget, GuideType type, float scale, float time,
                            TranslateType translateType, float moveTime) {
  Guide(newTarget, type);
  Shape().Guide(canvas, target, scale, time, translateType, moveTime);
}

bool GuideController::IsRaycastLocationValid(Vec2 screenPoint) const {
  // True outside the target, where the overlay takes the touch. Over the target, or without one,
  // the touch goes through to what lies below.
  return target && !target->ContainsWorldPoint(Vec3(screenPoint, 0));
}
