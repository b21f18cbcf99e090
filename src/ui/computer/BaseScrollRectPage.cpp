/*
 * Builds a scrolling page's rows once, over several frames, and runs the opening work when the
 * page is both finished and in view. Init takes the list's first child as template and starts
 * Build, which lets the derived page add its rows through AddRow. OnEnable does nothing until
 * isInit is set.
 */
#include "ui/computer/BaseScrollRectPage.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/widgets/ScrollView.h"
#include "foundation/managers/CoroutineController.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

void BaseScrollRectPage::Init() {
  if (content) return;
  scrollRect = Object().GetComponentInChildren<ScrollView>(Search::IncludeInactive);
  content = GameTool::FindTheChild(Object(), "内容");
  rowTemplate = content->Child(0);
  rowTemplate->SetActive(false);
  rowTemplate->SetParent(Object(), Keep::LocalPose);  // Out of the list, so that it never counts as a row.
  rowTemplate->AddComponent<CanvasGroup>();
  CoroutineController::Instance()->StartRoutine(Build());
}

Routine BaseScrollRectPage::Build() {
  co_await NextFrame();
  co_await BuildRows();
  // AddRow copies this template, so no row can be added after this point.
  rowTemplate->Destroy();
  isInit = true;
  // A page opened during the build had its OnEnable turned away, so it is run again here, after
  // isInit is set.
  if (IsActiveAndEnabled()) OnEnable();
}

SceneObject& BaseScrollRectPage::AddRow() { return rowTemplate->Instantiate(content); }

void BaseScrollRectPage::OnEnable() {
  if (!isInit) return;
  TimeManager::Instance()->ReportWithDays("UI", {{"scene", "Shop"}, {"ui_action", uiAction}});
  OnOpen();
}

// Call it after the rows have been switched on or off. Hidden rows take no turn: with a stagger of
// 0.1, three shown rows start at 0, 0.1 and 0.2 seconds however many hidden ones lie between.
// Hidden rows keep alpha 0, so one activated later stays transparent until the next call.
void BaseScrollRectPage::ShowAni() {
  float delay = 0;
  for (const auto& row : Rows<CanvasGroup>()) {
    tween::Kill(*row);
    row->alpha = 0;
    if (!row->Object().IsActiveSelf()) continue;
    tween::FadeTo(*row, 1, fade.seconds).Delayed(delay);
    delay += fade.stagger;
  }
}
