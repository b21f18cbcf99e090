/*
 * Keeps one map of the screens built and one of those shown. A show request looks the screen up or
 * builds it, puts it last among its siblings, hides others as its mode asks, enters it as shown
 * and then calls its ShowUI. Hiding can push the hidden ids as one group, which ReturnBeforeUI
 * takes back and shows. InitUIManager has to run before the rest, since it sets the canvas and the
 * two roots that new screens are attached to.
 */
#include "ui/framework/UIManager.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"

using namespace engine;

ENGINE_COMPONENT(UIManager);

namespace {

// With five groups stored, a further one is dropped and the older ones stay.
constexpr size_t deepestBackStack = 5;

// Built behind the loading screen, so that their first show does not stall.
constexpr E_UiId costlyScreens[] = {E_UiId::Shop, E_UiId::TempRemoveAD, E_UiId::GuideMask};

Handle<SceneObject> FindRoot(const SceneObject& canvas, std::string_view name) {
  const auto root = GameTool::FindTheChild(canvas, name);
  if (!root) GameTool::LogError(fmt::format("未在所有子节点中找到{}", name));
  return root;
}

}  // namespace

void UIManager::InitUIManager(SceneObject& mainCanvas) {
  ScriptLog("UI画布加载");
  canvas = mainCanvas;
  canvas->KeepAcrossScenes();
  keepAboveUIRoot = FindRoot(mainCanvas, "KeepAboveUIRoot");
  normalUIRoot = FindRoot(mainCanvas, "NormalUIRoot");
  GameTool::LogDivider();
}

Routine UIManager::LoadDataAsync() {
  ScriptLog("预加载比较耗费资源的UI");
  canvas->SetActive(false);
  co_await NextFrame();
  for (const E_UiId id : costlyScreens) {
    GetBaseUI(id);
    // One build per frame, so that the work is spread and frames keep coming.
    co_await NextFrame();
  }
  HideSingleUI(E_UiId::GuideMask);
  HideAllUI(true, false);
  canvas->SetActive(true);
  ScriptLog(fmt::format("全部窗体加载完成，共{}个窗体被读取", dicAllUI.size()));
  GameTool::LogDivider();
  // HideAllUI stores no group until this is set.
  hasInit = true;
}

Handle<Canvas> UIManager::MainCanvas() const { return canvas->GetComponent<Canvas>(); }

void UIManager::OnShowUI(E_UiId uiId, bool needSaveBeforeUI) {
  if (uiId == E_UiId::NullUI) uiId = E_UiId::HUD;
  // Null covers two cases: the screen is shown already, or it could not be built.
  const Handle<BaseUI> screen = SomeUIOnShow(uiId) ? nullptr : GetBaseUI(uiId);
  if (!screen) return;
  screen->Object().SetAsLastSibling();
  // The replaced group is stored before ShowUI runs, so a screen that clears the stack there, as
  // the HUD does, drops that group too.
  RefreshUIDicAndHideOther(*screen, needSaveBeforeUI);
  screen->ShowUI();
}

void UIManager::RefreshUIDicAndHideOther(BaseUI& screen, bool needSaveBeforeUI) {
  if (screen.IsNeedDealWithUI() && screen.ShowMode() != E_ShowUIMode::不处理) {
    HideAllUI(screen.ShowMode() == E_ShowUIMode::隐藏全部, needSaveBeforeUI);
  }
  // Entered only after the hiding, which would otherwise take the new screen along.
  dicShowUI[screen.UiID()] = screen;
}

void UIManager::HideSingleUI(E_UiId uiId) {
  if (!SomeUIOnShow(uiId)) return;
  dicShowUI.At(uiId)->HideUI();
  dicShowUI.Remove(uiId);
}

bool UIManager::SomeUIHoldsThePlayer() const {
  return std::ranges::any_of(dicShowUI, [](const auto& shown) { return !shown.second->LeavesThePlayerFree(); });
}

void UIManager::HideAllUI(bool isHideAboveUI, bool needSaveBeforeUI) {
  Group group;
  // A copy, because a screen may show another as it hides. That one stays shown.
  for (const auto& [id, screen] : OrderedMap(dicShowUI)) {
    // Asked again for each id, because an earlier HideUI in this loop may have taken this screen
    // off the map.
    if (!SomeUIOnShow(id) || !(isHideAboveUI || screen->IsNeedDealWithUI())) continue;
    group.push_back(id);
    if (id != E_UiId::GuideMask) screen->HideUI();
    dicShowUI.Remove(id);
  }
  if (!group.empty() && needSaveBeforeUI && hasInit && queGroupBeforeUI.size() < deepestBackStack) {
    queGroupBeforeUI.push_back(std::move(group));
  }
}

void UIManager::ReturnBeforeUI(E_UiId beHideUi) {
  HideSingleUI(beHideUi);
  Group group{E_UiId::HUD, E_UiId::ScreenControl};
  if (queGroupBeforeUI.empty()) {
    GameTool::LogWarning("无可返回的UI,默认显示HUD界面");
  } else {
    // Moved out before the loop, because showing the HUD clears the stack while the group is still
    // being walked.
    group = std::move(queGroupBeforeUI.back());
    queGroupBeforeUI.pop_back();
  }
  for (const E_UiId id : group) {
    // Passing false stores nothing, so going back does not refill the stack.
    if (id != E_UiId::GuideMask) OnShowUI(id, false);
  }
}

Handle<BaseUI> UIManager::GetBaseUI(E_UiId uiId) {
  const auto built = dicAllUI.find(uiId);
  return built != dicAllUI.end() ? built->second : LoadUIResource(uiId);
}

// Gives null, with an error logged, when the id has no path, the template is not found or its root
// has no BaseUI. The map key is the id that the screen itself reports, not the one asked for.
Handle<BaseUI> UIManager::LoadUIResource(E_UiId uiId) {
  const std::string name = EnumName(uiId);
  const auto fail = [](std::string message) {
    GameTool::LogError(std::move(message));
    return nullptr;
  };

  const auto entry = GameDefine::dicUIPrefabsName.find(uiId);
  if (entry == GameDefine::dicUIPrefabsName.end()) {
    return fail(fmt::format("UI管理，需要加载的UI【{}】未在定义字典中指定预制体名称", name));
  }
  const std::string& path = entry->second;
  Asset<Template> source;
  Guarded([&] { source = assets::Find<Template>(path); });
  if (!source) return fail(fmt::format("UIManager: Load UI fail path:{} | ui id:{}", path, name));

  SceneObject& object = source->root->Instantiate();
  object.SetName(source->root->Name());
  object.SetActive(false);
  const auto screen = object.GetComponent<BaseUI>();
  if (!screen) return fail(fmt::format("UI管理，需要加载的UI【{}】没有基本UI组件脚本", name));

  screen->UiInfoInit();
  const std::string ownName = EnumName(screen->UiID());
  if (screen->UiID() != uiId) {
    GameTool::LogError(fmt::format(
        "UI管理，需要加载的UI【{}】与加载预制体的UIID【{}】不对应，应检查字典此ID对应预制体路径", name, ownName));
  }
  // Attached before UIInit, which may need the parent: the HUD hands its own to the money effect
  // there.
  AttachToRoot(*screen);
  screen->UIInit();
  if (!dicAllUI.insert_or_assign(screen->UiID(), screen).second) {
    GameTool::LogWarning("UIManager: Warning, need add ui already be loaded");
  }
  ScriptLog(
      fmt::format("On loading UI Obj on ======> 【{}】\nloaded success ======> Obj:【{}】ID:【{}】rootType：【{}】\n",
                  path, object.Name(), ownName, screen->IsNeedDealWithUI() ? "普通窗口" : "置顶"));
  return screen;
}

void UIManager::AttachToRoot(BaseUI& screen) const {
  const auto root = screen.IsNeedDealWithUI() ? normalUIRoot : keepAboveUIRoot;
  if (root) GameTool::AddChildToParent(*root, screen.Object());
  // Zero offsets put the edges of the screen on its anchors.
  screen.Object().GetRect()->SetOffsets({}, {});
}
