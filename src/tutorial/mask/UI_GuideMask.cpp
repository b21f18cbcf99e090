/*
 * Points at a screen element with a hole, a hand or both, or at a world object with a hand alone.
 * Events choose the target and show the screen. An element is then followed in each late update,
 * which also decides whether the mask is on, which hand shows and whether the player is held; a
 * world object is followed by a routine instead. Both ways share the dynamic hand, so the late
 * update stands back while the routine runs, and ResetGuide clears the one before the other
 * begins.
 */
#include "tutorial/mask/UI_GuideMask.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/Touch.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "shopfloor/player/PBehaviour.h"
#include "tutorial/mask/CircleGuide.h"
#include "tutorial/mask/RectGuide.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_GuideMask);

namespace {

constexpr Color darkness{0, 0, 0, 0.3f};
constexpr Vec2 handOffset{20, -20};
constexpr float dynamicHandScale = 0.5f;
constexpr float followShare = 0.3f;  // Of the way that is left, in each frame.
constexpr int vibration = 25;

bool IsScrolledAway(const RectTransform& element) {
  // An element outside any RectMask cannot be scrolled away. Inside one, its centre decides, so a
  // half-clipped element still counts as in view as long as its centre shows.
  const auto window = element.Object().GetComponentInParent<RectMask>();
  return window && !window->Object().GetRect()->ContainsWorldPoint(element.WorldCenter());
}

// A screen shows something at this pixel that would take a tap there. The clear area that turns the view covers
// nothing.
bool IsCoveredByAScreen(Vec2 point) {
  // One such graphic anywhere in the pile is enough. A touch catcher with alpha 0 does not count.
  return std::ranges::any_of(pointers::AllHitsAt(point), [](const Handle<SceneObject>& hit) {
    bool shows = false;
    ForEachHandler<Graphic>(
        hit, [&](const Graphic& graphic) { shows |= graphic.CatchesTouches() && graphic.GetColor().a > 0; });
    return shows;
  });
}

}  // namespace

void UI_GuideMask::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("hand", guideClickHandStatic);
  fields("rectMat", rectMat);
  fields("circleMat", circleMat);
}

void UI_GuideMask::UIInit() {
  // Leaving early keeps `mask` null, which ResetGuide takes as a sign that there is nothing to
  // switch off.
  if (!guideClickHandStatic) return GameTool::LogError("引导UI：未设置点击小手预制体");
  if (!rectMat || !circleMat) return GameTool::LogError("引导UI：未设置引导材质");
  guideClickHandDynamic = guideClickHandStatic->Instantiate(Object());
  guideClickHandDynamic->SetLocalScale(Vec3(dynamicHandScale));
  mask = Object().GetOrAddComponent<Image>();
  mask->SetColor(darkness);
  ResetGuide();
  BaseUI::UIInit();
}

void UI_GuideMask::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::OnGuideUI, this, &UI_GuideMask::OnEventTrigger);
  EventDispatcher::AddListener(E_MessageType::OnGuideClickObjInWorldSpace, this,
                               &UI_GuideMask::OnHandGuideOnWorldSpaceObj);
}

// Just above the HUD and the step panels, and so below every popup, which must stay within reach to be closed.
void UI_GuideMask::ShowUI() {
  BaseUI::ShowUI();
  // Starting from the bottom matters: taking the index of a sibling higher up pushes that sibling
  // down by one. With this screen at 0 and the HUD at 1, the HUD drops to 0 and this lands just
  // above it.
  Object().SetAsFirstSibling();
  for (const auto& sibling : Object().Parent()->Children()) {
    const auto screen = sibling->GetComponent<BaseUI>();
    if (screen && (screen->UiID() == E_UiId::HUD || screen->UiID() == E_UiId::Tutorial)) {
      Object().SetSiblingIndex(sibling->SiblingIndex());
    }
  }
}

void UI_GuideMask::HideUI() {
  ResetGuide();
  BaseUI::HideUI();
}

void UI_GuideMask::ResetGuide() {
  targetRect = nullptr;
  worldFollow.Stop();
  HoldPlayer(false);
  // The hands are made before the mask, so once there is a mask both hands exist too.
  if (!mask) return;
  mask->SetEnabled(false);
  guideClickHandStatic->SetActive(false);
  guideClickHandDynamic->SetActive(false);
}

void UI_GuideMask::OnEventTrigger(RectTransform& target, E_GuideType useType) {
  // Has to come before the new target is stored, since it empties targetRect and stops a world
  // follow that would keep FollowElement from working.
  ResetGuide();
  targetRect = target;
  currentGuideType = useType;
  UIManager::Instance()->ShowUI(uiId);
  // Places hole and hand now rather than at the next late update.
  FollowElement();
  if (HasAny(useType, E_GuideType::Hand)) GameTool::PhoneVibrate(vibration);
}

void UI_GuideMask::FollowElement() {
  // While a world object is followed there is no targetRect, and going on would switch off the
  // hand that the routine is moving.
  if (!hasInit || worldFollow.IsRunning()) return;
  // The activity check comes first because it also covers a null target, which the scroll check
  // would dereference.
  const bool inView = IsRectTransformActive(targetRect) && !IsScrolledAway(*targetRect);
  const bool darkens = inView && HasHole();
  mask->SetEnabled(darkens);
  HoldPlayer(darkens);
  if (darkens) CutHole();

  const bool points = inView && HasAny(currentGuideType, E_GuideType::Hand);
  // At most one hand shows. Hand with CircleMask uses the static one over the hole; Hand alone
  // uses the dynamic one and leaves the screen bright.
  guideClickHandStatic->SetActive(points && darkens);
  guideClickHandDynamic->SetActive(points && !darkens);
  if (!points) return;
  const Vec2 center = UIManager::Instance()->MainCanvas()->ScreenToLocal(targetRect->WorldCenter());
  (darkens ? guideClickHandStatic : guideClickHandDynamic)->GetRect()->SetAnchoredPosition(center + handOffset);
}

void UI_GuideMask::CutHole() const {
  // Runs again in each late update while the screen is dark. Guide moves directly by default, so
  // the hole keeps up with its target. The material goes onto the image first, because Guide
  // writes to the one that it finds there.
  const Canvas& canvas = *UIManager::Instance()->MainCanvas();
  if (HasAny(currentGuideType, E_GuideType::CircleMask)) {
    mask->SetMaterial(circleMat);
    GetComponent<CircleGuide>()->Guide(canvas, targetRect);
  } else {
    mask->SetMaterial(rectMat);
    GetComponent<RectGuide>()->Guide(canvas, targetRect);
  }
}

void UI_GuideMask::HoldPlayer(bool hold) {
  // FollowElement calls this every frame, but only a change of `hold` reaches the player, so
  // movement set elsewhere is not overwritten each frame.
  if (std::exchange(holdsPlayer, hold) != hold && GameDefine::p_Control) GameDefine::p_Control->SetCanMove(!hold);
}

void UI_GuideMask::OnHandGuideOnWorldSpaceObj(SceneObject& target) {
  // After a follow that ran to its end, the hand sets out from its anchor again; one that is still
  // going lets it glide on from where it is. This is asked before ResetGuide, which stops the
  // routine.
  if (worldFollow.IsDone()) guideClickHandDynamic->GetRect()->SetAnchoredPosition({});
  ResetGuide();
  UIManager::Instance()->ShowUI(uiId);
  GameTool::PhoneVibrate(vibration);
  // Stored after ResetGuide, which would stop whatever routine it finds here.
  worldFollow = StartRoutine(FollowWorldObject(target));
}

// Out of sight while a screen lies over the object, where a tap would not reach it.
Routine UI_GuideMask::FollowWorldObject(Handle<SceneObject> target) {
  const Handle<SceneObject> hand = guideClickHandDynamic;
  // The handle is checked anew after each frame, as the object may be destroyed or switched off
  // during the wait. The loop then ends and the hand goes away.
  while (target && target->IsActiveInHierarchy()) {
    const Vec2 point = Camera::Main()->WorldToScreen(target->Position());
    // A hand 100 pixels away is 70 away after one frame and 49 after two, so it slows down as it
    // arrives.
    hand->SetPosition(Lerp(hand->Position(), Vec3(point, 0), followShare));
    hand->SetActive(!IsCoveredByAScreen(point));
    co_await NextFrame();
  }
  hand->SetActive(false);
}

bool UI_GuideMask::IsRaycastLocationValid(Vec2 screenPoint) const {
  // With no active target the overlay takes no touch at all, so a vanished element cannot lock the
  // player out of the screen.
  return IsRectTransformActive(targetRect) && !targetRect->ContainsWorldPoint(Vec3(screenPoint, 0));
}

bool UI_GuideMask::IsRectTransformActive(Handle<RectTransform> rect) {
  return rect && rect->Object().IsActiveInHierarchy();
}
