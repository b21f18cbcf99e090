/*
 * Runs the parts of one step's panel, and each part may be absent. On creation the popup fades and
 * grows in, the badge is filled and the tip box is parked out at the right. ShowTheTips and
 * HideTheTips then slide the box in and out, with tipsOnHide keeping repeated calls from starting
 * a slide anew, and they switch the HUD's day banner the opposite way. The button closes the popup
 * and asks the manager to advance; OnUiHide announces the energy if the step is done.
 */
#include "tutorial/panels/NormalTutorialMenu.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "tutorial/TutorialManager.h"

using namespace engine;

ENGINE_COMPONENT(NormalTutorialMenu);

namespace {

constexpr float tipInX = -30;
constexpr float tipOutX = 1000;
constexpr float backdropOpacity = 0.8f;

// Over what is left of `endTime` after the delay.
void FadeIn(SceneObject& object, float delay, float endTime) {
  auto& group = object.GetOrAddComponent<CanvasGroup>();
  tween::Kill(group);
  group.alpha = 0;
  // With aniTime 1 the tip box waits 0.25 and fades for 0.75, so the fade ends together with its
  // slide.
  tween::FadeTo(group, 1, endTime - delay).Delayed(delay).Eased(Ease::OutQuart);
}

Tween Slide(RectTransform& box, float from, float to, float seconds) {
  // Two slides would pull the same box to different places. An earlier slide out would also switch
  // off the whole panel when it ended, even if the tip had been called back since.
  tween::Kill(box);
  box.SetAnchoredPosition({from, box.AnchoredPosition().y});
  return tween::MoveAnchoredTo(box, tween::Axis::X, to, seconds);
}

void ShowDayBanner(bool shown) {
  EventDispatcher::TriggerEvent(E_MessageType::OnSwitchUIElementEnable, E_UiId::HUD, "days_info", shown);
}

}  // namespace

void NormalTutorialMenu::Describe(Fields& fields) {
  fields("aniTime", aniTime);
  fields("showInTutorialState", showInTutorialState);
  fields("enterTutorialState", enterTutorialState);
  fields("bg", bg);
  fields("flickerImage", flickerImage);
  fields("menuRoot", menuRoot);
  fields("theTipsRoot", theTipsRoot);
  fields("backBtn", backBtn);
  fields("needHideOnShopMenu", needHideOnShopMenu);
  fields("sanLogoRt", sanLogoRt);
}

void NormalTutorialMenu::OnCreate() {
  OpenPopup();
  FillBadge();
  // Matches the initial tipsOnHide, so that the first ShowTheTips has a hidden box to bring in.
  if (theTipsRoot) theTipsRoot->SetAnchoredPosition({tipOutX, theTipsRoot->AnchoredPosition().y});
  if (backBtn) backBtn->onClick.Add(this, &NormalTutorialMenu::OnBtnCloseTheMenu);
}

void NormalTutorialMenu::OpenPopup() const {
  if (bg) {
    bg->SetColor({0, 0, 0, 0});
    tween::FadeTo(*bg, backdropOpacity, aniTime * 0.8f).Eased(Ease::OutQuart);
  }
  if (flickerImage) {
    flickerImage->SetColor({1, 1, 1, 0});
    tween::FadeTo(*flickerImage, 1, aniTime / 2).Eased(Ease::OutQuart).BackAndForth();
  }
  if (menuRoot) {
    // The menu grows for the whole of aniTime but stays transparent for the first half, so it is
    // first seen when it already has some size.
    FadeIn(*menuRoot, aniTime / 2, aniTime);
    menuRoot->SetLocalScale(Vec3(0));
    tween::ScaleTo(*menuRoot, Vec3(1), aniTime).Eased(Ease::OutQuart);
  }
}

void NormalTutorialMenu::FillBadge() const {
  if (!sanLogoRt) return;
  const int energy = TutorialManager::CheckCanGetSanByState(showInTutorialState);
  // A step that pays 5 shows "X 5"; one that pays nothing hides its badge.
  sanLogoRt->Object().SetActive(energy > 0);
  GameTool::FindTheChildComponent<Text>(sanLogoRt->Object(), "GetCount")->SetText(Format("X {0}", energy));
}

void NormalTutorialMenu::ShowTheTips() {
  // UI_Tutorial calls this again and again. Only the call that finds the tip hidden gets past this
  // line.
  if (!std::exchange(tipsOnHide, false)) return;
  Object().SetActive(true);
  if (theTipsRoot) {
    FadeIn(theTipsRoot->Object(), aniTime / 4, aniTime);
    Slide(*theTipsRoot, tipOutX, tipInX, aniTime).Eased(Ease::OutQuart);
  }
  ShowDayBanner(false);
}

void NormalTutorialMenu::HideTheTips() {
  if (std::exchange(tipsOnHide, true)) return;
  if (theTipsRoot) {
    // Starts from where the box is now, so a tip that is still sliding in turns round without a
    // jump. The object stays active until the slide ends, or the box would vanish at once.
    Slide(*theTipsRoot, theTipsRoot->AnchoredPosition().x, tipOutX, aniTime)
        .Eased(Ease::InQuart)
        .OnComplete(this, [this] { Object().SetActive(false); });
  } else {
    Object().SetActive(false);
  }
  ShowDayBanner(true);
}

void NormalTutorialMenu::OnBtnCloseTheMenu() {
  if (menuRoot) menuRoot->SetActive(false);
  if (bg) bg->Object().SetActive(false);
  EnterNextStep();
}

void NormalTutorialMenu::EnterNextStep() const {
  // With Null the panel's button only closes the popup, and the tutorial stays at its step.
  if (enterTutorialState == E_TutorialState::Null) return;
  TutorialManager::Instance()->Advance(showInTutorialState, enterTutorialState);
}

void NormalTutorialMenu::OnUiHide() {
  const TutorialManager& tutorial = *TutorialManager::Instance();
  const int energy = TutorialManager::CheckCanGetSanByState(showInTutorialState);
  if (sanLogoRt && energy > 0 && tutorial.TutorialStep() > showInTutorialState) {
    // A hidden tip has no badge in view to start from, so null goes out in its place. HideTheTips
    // below sets tipsOnHide, so this has to be read first.
    EventDispatcher::TriggerEvent(E_MessageType::OnShowAniGetSan, energy, tipsOnHide ? nullptr : sanLogoRt);
    sanLogoRt->Object().SetActive(false);
  }
  // Once the shop has days, the banner that the tip displaced may hold the only way into the next one.
  if (tutorial.IsBeyondSomeState(E_TutorialState::引导开店)) HideTheTips();
}
