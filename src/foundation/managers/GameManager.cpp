/*
 * Watches for the player's arrival and measures real frame times. Once LoadDataAsync has set
 * hasInit, OnUpdate feeds a ring of recent frames and reports each one over the remote threshold,
 * along with the average rate and the last screen shown.
 */
#include "foundation/managers/GameManager.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "foundation/config/GameDefine.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/SdkServices.h"
#include "liveops/ads/RemoteController.h"
#include "ui/framework/BaseUI.h"

using namespace engine;

ENGINE_COMPONENT(GameManager);

Routine GameManager::LoadDataAsync() {
  EventDispatcher::AddListener(E_MessageType::OnUIStateChange, this, &GameManager::HandleOnOtherUIStateChange);
  // Started but not awaited: it waits for the player to exist, and the loading step must be able
  // to end before that.
  StartRoutine(GameProcess());
  hasInit = true;
  co_await NextFrame();
}

Routine GameManager::GameProcess() {
  co_await Until([] { return static_cast<bool>(GameDefine::p_Control); });
  onTheGame = true;
}

void GameManager::HandleOnOtherUIStateChange(bool onShow, BaseUI& baseUI) {
  if (onShow) lastShowUIInfo = {baseUI.UiID(), static_cast<float>(time::RealNow())};
}

void GameManager::OnUpdate() {
  if (!hasInit) return;
  // The game's own frame time is capped far below any stutter worth reporting.
  const float frameTime = time::RealDelta();
  // The sum is kept current without adding up the ring: replacing an old 0.016 with 0.020 raises
  // it by 0.004.
  _totalFrameTime += frameTime - std::exchange(_frameTimeWindow[_windowIndex], frameTime);
  _windowIndex = (_windowIndex + 1) % windowFrames;

  const int thresholdMilliseconds = RemoteController::currentControlData.frame_time_threshold;
  // The threshold is in milliseconds and the frame time in seconds, so 100 means 0.1. A frame
  // exactly at the threshold isn't reported.
  if (frameTime <= static_cast<float>(thresholdMilliseconds) / 1000) return;
  GameTool::SdkReport("frame_over_time", {{"frame_delay_time", frameTime},
                                          {"avg_frame_pre_seconds", Format("{0:F1}", AverageFps())},
                                          {"last_ui_info", lastShowUIInfo.ToString()}});
}

float GameManager::AverageFps() const {
  // 60 frames that took 1.2 seconds give 50. A total of zero yields the largest float instead of a
  // division by zero.
  return _totalFrameTime > 0 ? static_cast<float>(windowFrames / _totalFrameTime) : std::numeric_limits<float>::max();
}

std::string GameManager::UI_Show_Info::ToString() const {
  return Format("在{0}时，显示了{1}", showTime, EnumName(uiID));
}
