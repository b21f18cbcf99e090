#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"
#include "foundation/events/IMessageListener.h"
#include "foundation/tools/Logging.h"

enum class E_UIRootType {
  置顶,      // kept above
  普通窗口,  // a normal window
};

// What showing a normal window does to the screens that are shown.
enum class E_ShowUIMode {
  不处理,    // nothing
  隐藏其它,  // hides the other normal windows
  隐藏全部,  // hides all
};

struct UIType {
  E_ShowUIMode showMode = E_ShowUIMode::不处理;
  E_UIRootType uiRootType = E_UIRootType::普通窗口;
};

// The base of every screen, on the root object of its template. A screen is built once, and shown and hidden only
// through the UIManager.
class BaseUI : public engine::Component, public IMessageListener {
 public:
  void Describe(engine::Fields& fields) override;

  E_UiId UiID() const { return uiId; }
  E_ShowUIMode ShowMode() const { return uiType.showMode; }
  // True for a normal window.
  bool IsNeedDealWithUI() const { return uiType.uiRootType == E_UIRootType::普通窗口; }
  bool HasInit() const { return hasInit; }

  // For the UIManager, in this order. The first two run once, while the screen is still inactive.
  virtual void UiInfoInit() = 0;
  virtual void UIInit();
  virtual void ShowUI();
  virtual void HideUI();

  // For close buttons; templates can bind it.
  virtual void HideThis();

  // A screen that stays up while the shop is played, as the HUD does, leaves the player free to be asked something
  // else; a dialog holds the player until it is answered.
  virtual bool LeavesThePlayerFree() const { return false; }

  // The bus lets go of a destroyed screen by itself, so only a screen that stops listening earlier needs the second.
  void AddMessageListener() override {}
  void RemoveMessageListener() override {}

  // How the tutorial reaches into a screen. Each screen says what its ids and handles mean.
  virtual engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view /*elementID*/) { return nullptr; }
  engine::Handle<engine::RectTransform> GetElementRTByName(std::string_view elementName) const;
  virtual bool SetTutorialStepBehaviour(int /*handleID*/) { return false; }
  virtual bool CheckTutorialStep(int /*handleID*/) { return false; }

  engine::Callback<> OnUIShow;

 protected:
  enum class Reported { No, Yes };

  // One of these is all that most screens' UiInfoInit does.
  void DeclareKeptAbove(E_UiId id, Reported reported = Reported::No);
  void DeclareNormalWindow(E_UiId id, Reported reported = Reported::No);

  void OnCreate() override { InitUiOnAwake(); }
  void OnDestroy() override { RemoveMessageListener(); }
  // When the screen is first active, which may be after UIInit.
  virtual void InitUiOnAwake();
  // At every hide.
  virtual void Save() {}

  // The component on the descendant of that name. Absent, with a line in the log, when there is none.
  template <class T>
  engine::Handle<T> Find(std::string_view name) const {
    const auto child = FindObject(name);
    return child ? child->template GetComponent<T>() : nullptr;
  }
  engine::Handle<engine::SceneObject> FindObject(std::string_view name) const;
  void BindButton(std::string_view name, engine::Callback<> onClick) const;

  // Sends the analytics event "UI" for this screen.
  void ReportAction(std::string_view action) const;
  static void PlayFxAudio(const std::string& fxName);
  void UILog(std::string_view message, LogLevel level = LogLevel::Info) const;

  E_UiId uiId = E_UiId::NullUI;
  UIType uiType;
  bool hasInit = false;  // UIInit is over and, in a list screen, every row is built.
  bool needReport = false;

 private:
  void ReportUIShowHideState(bool show) const;
};
