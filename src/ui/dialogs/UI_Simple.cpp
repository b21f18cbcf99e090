/*
 * Hides the back button at every show and lets a delayed call bring it back.
 */
#include "ui/dialogs/UI_Simple.h"

ENGINE_COMPONENT(UI_Simple);

void UI_Simple::Describe(engine::Fields& fields) {
  BaseUI::Describe(fields);
  fields("backBtn", backBtn);
}

void UI_Simple::ShowUI() {
  BaseUI::ShowUI();
  backBtn->SetActive(false);
  CallLater("ShowBack", 3, &UI_Simple::ShowBack);
}
