/*
 * Builds a list from a row template found inside the scroll view. ItemInit takes the template out
 * of the content and starts BuildRows, which clones it, fills each row before making it visible,
 * and calls onComplete after the last. If the scroll view or the template is missing, it logs an
 * error and onComplete is not called.
 */
#include "ui/framework/BaseScrollViewUI.h"

#include "engine/ui/widgets/ScrollView.h"
#include "foundation/GameTool.h"
#include "foundation/managers/CoroutineController.h"

using namespace engine;

void BaseScrollViewUI::ShowUI() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
  BaseUI::ShowUI();
}

void BaseScrollViewUI::ItemInit(std::string_view itemPrefabsName, int maxCount, Callback<> onComplete) {
  scrollRect = Object().GetComponentInChildren<ScrollView>(Search::IncludeInactive);
  if (!scrollRect) return GameTool::LogError("滚动UI错误：找不到ScrollRect组件");

  const auto rowTemplate = GameTool::FindTheChild(scrollRect->Object(), itemPrefabsName);
  if (!rowTemplate) return GameTool::LogError(fmt::format("滚动UI错误：找不到行模板{}", itemPrefabsName));
  playerItemContent = rowTemplate->Parent();
  rowTemplate->SetParent(playerItemContent->Parent());  // Out of the content, so that it never counts as a row.
  rowTemplate->SetActive(false);
  // Runs on the shared controller, so hiding the screen, which ends its own routines, does not
  // leave the list half built.
  CoroutineController::Instance()->StartRoutine(BuildRows(*rowTemplate, maxCount, std::move(onComplete)));
}

Routine BaseScrollViewUI::BuildRows(SceneObject& rowTemplate, int count, Callback<> onComplete) {
  for (int index = 0; index < count; ++index) {
    SceneObject& row = rowTemplate.Instantiate();
    GameTool::AddChildToParent(*playerItemContent, row);
    ItemInfoInit(row, index);
    row.SetActive(true);
    co_await NextFrame();
  }
  // Needed as the source of every clone until here. With a count of 0 the list is finished at
  // once.
  rowTemplate.Destroy();
  hasInit = true;
  onComplete();
}

void BaseScrollViewUI::RefreshAllItemInfo() {
  if (!playerItemContent) return;
  // A row's place is its data index, which holds because the template no longer sits among the
  // rows.
  for (int index = 0; index < playerItemContent->ChildCount(); ++index) {
    UpdateItemInfo(playerItemContent->Child(index), index);
  }
}
