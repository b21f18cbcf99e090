/*
 * Shows the log inside the running game and offers buttons for testing. DebugListening queues each
 * written entry, and the repeating ProduceRows turns the queue into rows of text, newest first,
 * unless the window is hidden or paused. The filter button steps through the types seen so far.
 * The clear button has a second use: enough presses in a short time wipe the saved data and quit
 * the game.
 */
#include "foundation/debug/DebugShowManager.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"
#include "foundation/player/DataManager.h"
#include "npc/NpcManager.h"
#include "shopfloor/clock/TimeManager.h"

using namespace engine;

ENGINE_COMPONENT(DebugShowManager);

namespace {

// Bounds the queue and the rows alike. Of 60 entries written while the window is hidden, the last
// 50 become rows.
constexpr size_t mostRows = 50;
constexpr int clicksToWipe = 5;
constexpr float secondsToWipe = 5;

std::string SetSize(std::string_view text, int size) { return fmt::format("<size={}>{}</size>", size, text); }
std::string SetB(std::string_view text) { return fmt::format("<b>{}</b>", text); }
std::string SetColor(std::string_view text, std::string_view code) {
  return fmt::format("<color=#{}>{}</color>", code, text);
}
std::string SetColor(std::string_view text, LogType type) {
  // Indexed by the type's number: five codes serve 0 to 4, so a further LogType needs a further
  // code.
  constexpr std::array codes = {"FF0000", "FFA500", "05FFFF", "00FF00", "FF0000"};
  return SetColor(SetB(text), codes[static_cast<size_t>(type)]);
}

bool IsInTheGame() {
  if (!GameDefine::p_Control) GameTool::LogError("错误！进入游戏再使用");
  return bool(GameDefine::p_Control);
}

}  // namespace

void DebugShowManager::Describe(Fields& fields) {
  fields("t_ShowOutPrefabs", t_ShowOutPrefabs);
  fields("t_ClearBtnTxt", t_ClearBtnTxt);
  fields("t_SwitchTypeBtnTxt", t_SwitchTypeBtnTxt);
  fields("pauseImage", pauseImage);
  fields("target", target);
  fields("OnBtnSwitchShowLogType", this, &DebugShowManager::OnBtnSwitchShowLogType);
  fields("OnPauseBtn", this, &DebugShowManager::OnPauseBtn);
  fields("ClearAllDebug", this, &DebugShowManager::ClearAllDebug);
  fields("DebugFunction", this, &DebugShowManager::DebugFunction);
  fields("DebugFunction2", this, &DebugShowManager::DebugFunction2);
  fields("DebugFunction3", this, &DebugShowManager::DebugFunction3);
}

void DebugShowManager::OnCreate() {
  // A second copy removes itself before it subscribes to the log or starts the timer.
  if (instance) return Object().Destroy();
  instance = this;
  Object().KeepAcrossScenes();
  inputField = Object().GetComponentInChildren<InputField>(Search::IncludeInactive);
  log::Written().Add(this, &DebugShowManager::DebugListening);
  SetHideOrShowDebugWindowsInGame(false);
  CallRepeatedly("ProduceRows", 1, 1, &DebugShowManager::ProduceRows);
}

void DebugShowManager::SetHideOrShowDebugWindowsInGame(bool show) {
  needShow = show;
  // Only the children are switched, so the component itself stays active and goes on collecting
  // entries while hidden.
  for (const auto& child : Object().Children()) child->SetActive(show);
}

void DebugShowManager::DebugListening(const LogEntry& entry) {
  q_DebugMsgInfoList.push_back(entry);
  if (q_DebugMsgInfoList.size() > mostRows) q_DebugMsgInfoList.pop_front();  // It would be pushed out at once.
}

void DebugShowManager::ProduceRows() {
  if (!needShow || isPause) return;
  // The queue is emptied before the loop, so an entry logged while rows are being made goes into
  // the new queue and does not disturb the iteration.
  for (const LogEntry& entry : std::exchange(q_DebugMsgInfoList, {})) AddRow(entry);
  ApplyFilter();
}

void DebugShowManager::AddRow(const LogEntry& entry) {
  SceneObject& row = t_ShowOutPrefabs->Instantiate(t_ShowOutPrefabs->Parent());
  row.SetAsFirstSibling();
  // The filter compares this name, so it must stay the type's name.
  row.SetName(EnumName(entry.type));
  row.GetComponent<Text>()->SetText(
      SetSize(SetColor(fmt::format("【{:.2f}】:\t{}", time::Now(), entry.text), entry.type), 20) + '\n' +
      SetColor(SetSize(entry.trace, 12), "ffffff"));
  // The first entry of a type makes that type available to the filter button.
  if (std::ranges::count(showLogTypeList, row.Name()) == 0) showLogTypeList.push_back(row.Name());

  q_DebugMsgTextObj.emplace_back(row);
  if (q_DebugMsgTextObj.size() <= mostRows) return;
  // The front is the oldest row. Rows are added one at a time, so removing one is enough to keep
  // the limit.
  q_DebugMsgTextObj.front()->Destroy();
  q_DebugMsgTextObj.pop_front();
}

void DebugShowManager::ApplyFilter() const {
  for (const auto& row : q_DebugMsgTextObj) {
    // Index 0 lets all rows through, whatever its text is; the other indices show the rows of one
    // type.
    row->SetActive(onShowLogTypeIndex == 0 || row->Name() == showLogTypeList[onShowLogTypeIndex]);
  }
}

void DebugShowManager::OnBtnSwitchShowLogType() {
  // The list's size is the divisor, so the list must hold at least its entry for index 0.
  onShowLogTypeIndex = (onShowLogTypeIndex + 1) % showLogTypeList.size();
  ApplyFilter();
  const std::string& filter = showLogTypeList[onShowLogTypeIndex];
  // An entry that names no LogType keeps its plain text, without a colour.
  const auto type = EnumFromName<LogType>(filter);
  t_SwitchTypeBtnTxt->SetText(type ? SetColor(filter, *type) : filter);
}

void DebugShowManager::OnPauseBtn() {
  isPause = !isPause;
  pauseImage->SetColor(isPause ? Color{1, 0.92f, 0.016f} : Color{1, 1, 1, 0.3f});
}

void DebugShowManager::ClearAllDebug() {
  // OnUpdate does the counting down; here the press is only noted. Entries still in the queue are
  // not cleared and appear later.
  ++clickCount;
  for (const auto& row : std::exchange(q_DebugMsgTextObj, {})) row->Destroy();
}

void DebugShowManager::OnUpdate() {
  // Both calls write the clear button's text. The countdown comes second, so its text covers the
  // position while it runs.
  TrackTarget();
  if (clickCount > 0) CountDownToWipe();
}

void DebugShowManager::TrackTarget() const {
  if (!needShow || !target) return;
  const Vec3 at = target->Position();
  t_ClearBtnTxt->SetText(fmt::format("位置：X:{:.0f} Y:{:.0f} Z:{:.0f}", at.x, at.y, at.z));
}

void DebugShowManager::CountDownToWipe() {
  t_ClearBtnTxt->SetText(fmt::format("再点击{}次清空数据", clicksToWipe - clickCount));
  inputField->SetText(GameTool::GetString("Licences"));
  // The time runs from the first press and later presses do not extend it. After one press the
  // button asks for 4 more; if the fifth has not come within 5 seconds, the count starts again
  // from 0.
  timeCount += time::Delta();
  if (timeCount >= secondsToWipe) {
    timeCount = 0;
    clickCount = 0;
    t_ClearBtnTxt->SetText("清空");
  } else if (clickCount >= clicksToWipe) {
    ClearAllGameData();
  }
}

void DebugShowManager::ClearAllGameData() {
  // Has to come before quitting: writes are ignored from here on, so a save made during shutdown
  // does not bring the data back.
  store::WipeAndIgnoreWrites();
  platform::Quit();
}

void DebugShowManager::DebugFunction() {
  if (!IsInTheGame()) return;
  DataManager::AddMoney(500'000, "debug");
  DataManager::AddEnergy(1000, "debug");
  DataManager::AddLevel(100);
}

void DebugShowManager::DebugFunction2() {
  if (!IsInTheGame()) return;
  TimeManager& clock = *TimeManager::Instance();
  // Switches between normal speed and 100 times that; from another scale it goes back to 1 first.
  clock.SetTimeScale(clock.TimeScale() == 1 ? 100 : 1);
}

void DebugShowManager::DebugFunction3() {
  if (IsInTheGame()) NpcManager::instance->ForceFastCreateInShopNpc(3, false);
}
