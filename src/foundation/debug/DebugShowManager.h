#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

// The testers' console: the log in coloured rows, three cheats, and a wipe of the save behind five quick clicks of its
// clear button. It exists only when the game was started with --debug-console, and the settings screen shows it.
class DebugShowManager : public engine::Component {
 public:
  static inline bool isWanted = false;
  static inline engine::Handle<DebugShowManager> instance;

  void Describe(engine::Fields& fields) override;
  void SetHideOrShowDebugWindowsInGame(bool show);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void DebugListening(const engine::LogEntry& entry);
  void ProduceRows();
  void AddRow(const engine::LogEntry& entry);
  void ApplyFilter() const;
  void OnBtnSwitchShowLogType();
  void OnPauseBtn();
  void ClearAllDebug();
  void CountDownToWipe();
  static void ClearAllGameData();
  void TrackTarget() const;

  void DebugFunction();
  void DebugFunction2();
  void DebugFunction3();

  engine::Handle<engine::SceneObject> t_ShowOutPrefabs;
  engine::Handle<engine::Text> t_ClearBtnTxt, t_SwitchTypeBtnTxt;
  engine::Handle<engine::Image> pauseImage;
  engine::Handle<engine::InputField> inputField;
  engine::Handle<engine::SceneObject> target;  // The clear button shows where it is.

  bool needShow = false;
  bool isPause = false;
  int clickCount = 0;
  float timeCount = 0;  // Since the first click of the series.
  std::vector<std::string> showLogTypeList{"ALL"};
  size_t onShowLogTypeIndex = 0;
  std::deque<engine::LogEntry> q_DebugMsgInfoList;
  std::deque<engine::Handle<engine::SceneObject>> q_DebugMsgTextObj;
};
