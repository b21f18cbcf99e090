/*
 * Covers the money display during a change and hides the original through its canvas group.
 * StartAni clears what is still running and starts one routine, which shows the old amount, flies
 * the change, counts to the target, waits 1.5 seconds and gives the display back. Initialized has
 * to come first: it finds the figure and clones the flying text from it.
 */
#include "ui/hud/GetMoneyAniEffect.h"

#include "engine/motion/Animation.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/GameTool.h"

using namespace engine;

ENGINE_COMPONENT(GetMoneyAniEffect);

namespace {

constexpr float smallestAnimatedChange = 0.1f;
constexpr float stageSeconds = 0.8f;

std::string MoneyText(float amount) { return Format("${0:F2}", amount); }

}  // namespace

void GetMoneyAniEffect::Initialized(CanvasGroup& origin, SceneObject& parent) {
  Object().SetActive(false);
  Object().SetParent(parent, Keep::LocalPose);
  originCanvasGroup = origin;
  showText = GameTool::FindTheChildComponent<Text>(Object(), "余额.Text");
  if (!showText) throw Error("金钱变化动画脚本：初始化失败");
  moveText = showText->Object().Instantiate(showText->Object().Parent()).GetComponent<Text>();
  moveText->SetOutlineWidth(4);  // It flies over whatever lies behind the display.
}

void GetMoneyAniEffect::StartAni(float targetValue, float changeValue) {
  StopAllRoutines();
  // The tweens belong to three targets: the count to showText, colour and fade to moveText, the
  // flight to its object. One left over would go on writing over the new run.
  for (const tween::Target target : std::array<tween::Target, 3>{*showText, *moveText, moveText->Object()}) {
    tween::Kill(target);
  }
  GetComponent<Animation>()->Stop();
  moveText->Object().SetActive(false);
  Object().SetActive(true);
  originCanvasGroup->alpha = 0;
  StartRoutine(Play(targetValue, changeValue));
}

Routine GetMoneyAniEffect::Play(float targetValue, float changeValue) {
  const auto show = [this](float amount) { showText->SetText(MoneyText(amount)); };
  // For a target of 150 and a change of 50 this starts at $100.00, then counts up to $150.00.
  show(targetValue - changeValue);
  if (std::abs(changeValue) > smallestAnimatedChange) {
    co_await MoneyChangeAni(changeValue);
    GameTool::PhoneVibrate(20);
    GetComponent<Animation>()->Play();
    co_await tween::Value(*showText, targetValue - changeValue, targetValue, stageSeconds, show).Eased(Ease::InQuart);
  }
  co_await Seconds(1.5);
  HideThisAni();
}

Routine GetMoneyAniEffect::MoneyChangeAni(float changeValue) {
  const bool isGain = changeValue > 0;
  const Vec2 onDisplay = showText->Object().GetRect()->AnchoredPosition();
  const Vec2 below = onDisplay - Vec2(0, 100);
  RectTransform& rect = *moveText->Object().GetRect();
  rect.Object().SetActive(true);
  // A gain starts 100 units below and rises into the figure, while a loss starts on the figure and
  // falls away.
  rect.SetAnchoredPosition(isGain ? below : onDisplay);
  moveText->SetText(MoneyText(changeValue));
  moveText->SetColor(isGain ? Color{0, 1, 0} : Color{1, 0, 0});
  tween::ColorTo(*moveText, Color(), 2).Eased(isGain ? Ease::InQuart : Ease::OutQuart);
  tween::FadeTo(*moveText, 0, stageSeconds).Eased(Ease::InQuart);
  // Only the flight is awaited. The colour tween takes 2 seconds and so outlasts it.
  co_await tween::MoveAnchoredTo(rect, isGain ? onDisplay : below, stageSeconds).Eased(Ease::InQuart);
  moveText->Object().SetActive(false);
}

void GetMoneyAniEffect::HideThisAni() {
  Object().SetActive(false);
  originCanvasGroup->alpha = 1;
}
