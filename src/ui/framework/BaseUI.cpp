/*
 * Carries the life cycle that screens share: declare an id and a kind, register listeners, then
 * show and hide. Showing and hiding each switch the object, send OnUIStateChange and, if the
 * screen asked for it, report to analytics. HideThis goes through the UIManager by uiId, so the id
 * must be set before a screen can close itself. Reports and the show and hide log lines are left
 * out until the manager has initialised.
 */
#include "ui/framework/BaseUI.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/events/EventDispatcher.h"
#include "shopfloor/clock/TimeManager.h"
#include "ui/framework/UIManager.h"

using namespace engine;

void BaseUI::Describe(Fields& fields) {
  fields("uiId", uiId);
  fields("HideThis", this, &BaseUI::HideThis);
}

void BaseUI::DeclareKeptAbove(E_UiId id, Reported reported) {
  uiId = id;
  uiType = {E_ShowUIMode::不处理, E_UIRootType::置顶};
  needReport = reported == Reported::Yes;
}

void BaseUI::DeclareNormalWindow(E_UiId id, Reported reported) {
  // Sets the id and the reporting; the type it also sets is replaced on the next line, so this
  // call must come first.
  DeclareKeptAbove(id, reported);
  uiType = {E_ShowUIMode::隐藏其它, E_UIRootType::普通窗口};
}

void BaseUI::InitUiOnAwake() {
  // The object may first become active in ShowUI, after UIInit; the check keeps the screen from
  // being declared again.
  if (!hasInit) UiInfoInit();
}

void BaseUI::UIInit() {
  // Hiding does not remove the listeners, so a hidden screen still receives its events.
  AddMessageListener();
  hasInit = true;
}

void BaseUI::ShowUI() {
  // Made active first, so that listeners to the event and to OnUIShow find the screen active.
  Object().SetActive(true);
  EventDispatcher::TriggerEvent(E_MessageType::OnUIStateChange, true, *this);
  ReportUIShowHideState(true);
  OnUIShow();
  if (UIManager::Instance()->HasInit()) UILog("显示");
}

void BaseUI::HideUI() {
  Object().SetActive(false);  // This also ends the screen's own routines.
  Save();
  EventDispatcher::TriggerEvent(E_MessageType::OnUIStateChange, false, *this);
  ReportUIShowHideState(false);
  if (UIManager::Instance()->HasInit()) GameTool::Log(fmt::format("UI【{}】", EnumName(uiId)), "隐藏");
}

void BaseUI::HideThis() { UIManager::Instance()->HideSingleUI(uiId); }

Handle<RectTransform> BaseUI::GetElementRTByName(std::string_view elementName) const {
  return Find<RectTransform>(elementName);
}

Handle<SceneObject> BaseUI::FindObject(std::string_view name) const { return GameTool::FindTheChild(Object(), name); }

void BaseUI::BindButton(std::string_view name, Callback<> onClick) const {
  // A missing button is logged and skipped, and the rest of the screen still gets set up.
  if (const auto button = Find<Button>(name)) return button->onClick.Add(std::move(onClick));
  UILog(fmt::format("There is no button called {}", name), LogLevel::Error);
}

void BaseUI::ReportUIShowHideState(bool show) const {
  if (needReport && UIManager::Instance()->HasInit()) ReportAction(show ? "show" : "hide");
}

void BaseUI::ReportAction(std::string_view action) const {
  TimeManager::Instance()->ReportWithDays("UI", {{"scene", EnumName(uiId)}, {"ui_action", action}});
}

void BaseUI::PlayFxAudio(const std::string& fxName) { AudioManager::Instance()->PlayFXAudio(fxName, {}, 1, 7); }

void BaseUI::UILog(std::string_view message, LogLevel level) const {
  GameTool::LogAt(level, fmt::format("UI窗口【{}】", EnumName(uiId)), message);
}
