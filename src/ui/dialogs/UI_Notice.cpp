/*
 * Asks a yes-or-no question that arrives by event. ShowUI makes the window transparent, and
 * HandleShowNotice then fills in the text and the answer's callback and makes it visible. Opened
 * in any other way, it stays unseen.
 */
#include "ui/dialogs/UI_Notice.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/framework/UIManager.h"

using namespace engine;

ENGINE_COMPONENT(UI_Notice);

void UI_Notice::UIInit() {
  ls_content = Find<Text>("content_text");
  // When a part is missing, the buttons are not bound and the base initialisation is skipped.
  if (!ls_content || !GetComponent<CanvasGroup>() || !GetComponent<Image>()) {
    return UILog("未能找到一些UI组件", LogLevel::Error);
  }
  BindButton("no_btn", {this, &UI_Notice::HideThis});
  BindButton("yes_btn", {this, [this] {
                           onYes();
                           HideThis();
                         }});
  BaseUI::UIInit();
}

void UI_Notice::AddMessageListener() {
  EventDispatcher::AddListener(E_MessageType::SetNoticeInfo, this, &UI_Notice::HandleShowNotice);
}

void UI_Notice::ShowUI() {
  GetComponent<CanvasGroup>()->alpha = 0;  // Until it has something to say.
  BaseUI::ShowUI();
}

void UI_Notice::HandleShowNotice(const std::string& contentEntry, Callback<> onPressYes) {
  // Has to come before the alpha is set to 1, since ShowUI sets it to 0.
  UIManager::Instance()->ShowUI(uiId);
  ls_content->SetKey(contentEntry);
  onYes = std::move(onPressYes);
  GetComponent<CanvasGroup>()->alpha = 1;
  Image& bg = *GetComponent<Image>();
  // Starts the backdrop clear, so it fades in anew for each notice.
  bg.SetColor({0, 0, 0, 0});
  tween::FadeTo(bg, 0.5f, 0.8f).Eased(Ease::OutCirc);
}
