#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "ui/framework/BaseUI.h"

namespace engine {
class Canvas;
}

// Opens and closes every screen by its id. A screen is built from its template when first needed and kept for the whole
// run. Showing a normal window hides the others, and the hidden group goes on a back stack for ReturnBeforeUI.
class UIManager : public EngineSingleton<UIManager>, public ILoadDataOnLoadingScene {
 public:
  void InitUIManager(engine::SceneObject& mainCanvas);
  engine::Routine LoadDataAsync() override;
  engine::Handle<engine::Canvas> MainCanvas() const;

  // A screen that is shown already is left as it is.
  void ShowUI(E_UiId uiId) { OnShowUI(uiId, true); }
  void OnShowUI(E_UiId uiId, bool needSaveBeforeUI);
  void HideSingleUI(E_UiId uiId);
  // The normal windows, or with `isHideAboveUI` every screen but the guide mask.
  void HideAllUI(bool isHideAboveUI, bool needSaveBeforeUI);
  // Hides a screen and brings back the group that was hidden last.
  void ReturnBeforeUI(E_UiId beHideUi);
  void ClearAllBeforeStack() { queGroupBeforeUI.clear(); }

  bool SomeUIOnShow(E_UiId uiId) const { return dicShowUI.Contains(uiId); }
  // Whether a shown screen holds the player, as a dialog does until it is answered.
  bool SomeUIHoldsThePlayer() const;

  // Builds the screen if need be, without showing it. Absent when it cannot be built or is not a T.
  template <class T = BaseUI>
  engine::Handle<T> TryGetUIScript(E_UiId uiId) {
    return GetBaseUI(uiId).As<T>();
  }

 private:
  using Group = std::vector<E_UiId>;

  engine::Handle<BaseUI> GetBaseUI(E_UiId uiId);
  engine::Handle<BaseUI> LoadUIResource(E_UiId uiId);
  void AttachToRoot(BaseUI& screen) const;
  void RefreshUIDicAndHideOther(BaseUI& screen, bool needSaveBeforeUI);

  std::map<E_UiId, engine::Handle<BaseUI>> dicAllUI;
  engine::OrderedMap<E_UiId, engine::Handle<BaseUI>> dicShowUI;
  std::vector<Group> queGroupBeforeUI;
  engine::Handle<engine::SceneObject> canvas;
  engine::Handle<engine::SceneObject> keepAboveUIRoot;
  engine::Handle<engine::SceneObject> normalUIRoot;
};
