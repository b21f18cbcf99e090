/*
 * Takes a star rating in two phases. While the opening animation plays, a check every half second
 * keeps both buttons hidden; after that SetBtnShow offers "ok.btn" once a star is chosen and
 * "notok.btn" until then. The template binds its stars to the method named in Describe, and GoRate
 * acts on the level they left in m_RateLevel.
 */
#include "ui/dialogs/UI_RateUs.h"

#include "engine/motion/Animation.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "foundation/GameTool.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/player/DataManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_RateUs);

namespace {

constexpr int fourStars = 3;
constexpr int fiveStars = 4;
constexpr int rewardEnergy = 10;

}  // namespace

void UI_RateUs::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("storePageAddress", storePageAddress);
  fields("OnClickStartBtn2SetRateLevel", this, &UI_RateUs::OnClickStartBtn2SetRateLevel);
}

void UI_RateUs::UIInit() {
  BindButton("notok.btn", {this, &UI_RateUs::HideThis});
  BindButton("ok.btn", {this, &UI_RateUs::GoRate});
  BaseUI::UIInit();
}

void UI_RateUs::ShowUI() {
  BaseUI::ShowUI();
  m_RateLevel.reset();
  m_IsPlaying = true;
  SetBtnShow();
  CallLater("CheckAniPlayComplete", 0.5, &UI_RateUs::CheckAniPlayComplete);
}

void UI_RateUs::CheckAniPlayComplete() {
  const auto ani = GetComponent<Animation>();
  m_IsPlaying = ani && ani->IsPlaying();
  SetBtnShow();
  if (m_IsPlaying) CallLater("CheckAniPlayComplete", 0.5, &UI_RateUs::CheckAniPlayComplete);
}

void UI_RateUs::OnClickStartBtn2SetRateLevel(SceneObject& star) {
  // A star's place among its siblings is its level, so the template must keep the stars in order
  // and free of other children: the third star gives 2 and lights 0, 1 and 2.
  m_RateLevel = star.SiblingIndex();
  for (const auto& one : FindObject("StartContent")->Children()) {
    const float alpha = one->SiblingIndex() <= m_RateLevel ? 1 : 0;
    GameTool::FindTheChildComponent<Image>(*one, "Image")->SetColor(Color().WithAlpha(alpha));
  }
  SetBtnShow();
}

// Stars that were chosen while the prompt was still opening get their button when it has opened.
void UI_RateUs::SetBtnShow() {
  FindObject("ok.btn")->SetActive(!m_IsPlaying && m_RateLevel);
  FindObject("notok.btn")->SetActive(!m_IsPlaying && !m_RateLevel);
}

void UI_RateUs::GoRate() {
  // Reading the level needs one to be set, which holds because SetBtnShow shows this button only
  // then.
  GameTool::SdkReport("UI", {{"ui_action", "click_rate"}, {"rate_star", *m_RateLevel}});
  if (m_RateLevel >= fourStars) platform::OpenUrl(storePageAddress);
  if (m_RateLevel >= fiveStars) {
    DataManager::AddEnergy(rewardEnergy, "feedback_5stars_get");
    EventDispatcher::TriggerEvent(E_MessageType::OnShowAniGetSan, rewardEnergy,
                                  FindObject("getSanReward")->Child(0).GetRect());
  }
  // Saved for every level, so one star finishes the feedback just as five do.
  GameTool::SetBool(SAVE_DATA_KEY, true);
  HideThis();
}
