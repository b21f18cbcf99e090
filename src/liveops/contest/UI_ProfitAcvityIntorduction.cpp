/*
 * Hides the introduction on a click of the button it finds and opens the SetPlayerName screen in
 * its place.
 */
#include "liveops/contest/UI_ProfitAcvityIntorduction.h"

#include "engine/ui/widgets/Button.h"
#include "ui/framework/UIManager.h"

ENGINE_COMPONENT(UI_ProfitAcvityIntorduction);

void UI_ProfitAcvityIntorduction::UIInit() {
  Object().GetComponentInChildren<engine::Button>()->onClick.Add(this, [this] {
    HideThis();
    UIManager::Instance()->OnShowUI(E_UiId::SetPlayerName, true);
  });
  BaseUI::UIInit();
}
