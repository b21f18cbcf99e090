/*
 * Flies up to ten icons to the energy display, 0.3 seconds apart, and raises the figure as they
 * land. OnNeedShowGetSanAni works out the old amount and starts SendIcons, which starts a FlyIcon
 * for each. The flights overlap and share onShowAniCount, by which a finished one knows whether it
 * may hide the object and bring back the display beneath.
 */
#include "ui/hud/GetSanAniEffect.h"

#include "engine/motion/Animation.h"
#include "engine/motion/Tween.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/GameTool.h"
#include "foundation/managers/CoroutineController.h"
#include "foundation/player/DataManager.h"

using namespace engine;

ENGINE_COMPONENT(GetSanAniEffect);

void GetSanAniEffect::Initialized(CanvasGroup& origin, SceneObject& useRoot) {
  moveLogo = GameTool::FindTheChild(Object(), "moveLogo");
  showText = GameTool::FindTheChildComponent<Text>(Object(), "体力.Text");
  if (!moveLogo || !showText || !GetComponent<Animation>()) {
    GameTool::LogError("GetSanAniEffect初始化失败,已被删除");
    return Object().Destroy();
  }
  originCanvasGroup = origin;
  defaultParent = useRoot;
  moveLogo->SetActive(false);
  Object().SetActive(false);
}

void GetSanAniEffect::OnNeedShowGetSanAni(int deltaCount, Handle<RectTransform> tarGetStart) {
  constexpr int mostIcons = 10;
  nowCount = DataManager::GetCurrentEnergy() - deltaCount;
  showText->SetText(std::to_string(nowCount));
  const Vec3 start = (tarGetStart ? tarGetStart : defaultParent->GetRect())->WorldCenter();
  // Run by the CoroutineController, because this object is inactive until the first FlyIcon
  // switches it on.
  CoroutineController::Instance()->StartRoutine(SendIcons(std::min(deltaCount, mostIcons), start));
}

Routine GetSanAniEffect::SendIcons(int count, Vec3 start) {
  while (count-- > 0) {
    // The count is lowered already, so three icons get 2, 1 and 0 as the number still to follow.
    CoroutineController::Instance()->StartRoutine(FlyIcon(count, start));
    co_await Seconds(0.3);
  }
}

Routine GetSanAniEffect::FlyIcon(int iconsToFollow, Vec3 start) {
  Object().SetParent(defaultParent->Parent(), Keep::LocalPose);
  Object().SetActive(true);
  originCanvasGroup->alpha = 0;
  ++onShowAniCount;

  const Handle<SceneObject> icon = moveLogo->Instantiate(Object());
  // Read before the icon is moved to its start, while it still has the template's place.
  const Vec3 landing = icon->LocalPosition();
  icon->SetPosition(start);
  icon->SetActive(true);
  // Even speed across and a late rush in height bend the path into a curve.
  tween::MoveLocalTo(*icon, tween::Axis::X, landing.x, 1).Eased(Ease::Linear);
  co_await tween::MoveLocalTo(*icon, tween::Axis::Y, landing.y, 1).Eased(Ease::InQuart);
  GameTool::PhoneVibrate(20);
  icon->Destroy();

  const Handle<Animation> ani = GetComponent<Animation>();
  ani->Play();
  // From 20 to 50 with three icons the figure shows 20 + 30 / 2 = 35, then 50, then 50 again. The
  // lower bound of 1 keeps the last icon from dividing by zero.
  showText->SetText(
      std::to_string(nowCount + (DataManager::GetCurrentEnergy() - nowCount) / std::max(iconsToFollow, 1)));
  co_await While([ani] { return ani->IsPlaying(); });
  // Counted out before the wait, so an icon that takes off during it keeps the object shown.
  --onShowAniCount;
  co_await Seconds(1.2);
  if (onShowAniCount > 0) co_return;

  Object().SetActive(false);
  Object().SetParent(defaultParent, Keep::LocalPose);
  originCanvasGroup->alpha = 1;
}
