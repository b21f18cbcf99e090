/*
 * Passes the game's reports, advertisements and vibration to the SDK. Both kinds of advertisement
 * first ask whether one is ready, and both report through SdkReport, but at different moments: an
 * interstitial as soon as it is requested, a rewarded video only from its success callback.
 */
#include "foundation/tools/SdkServices.h"

#include "engine/text/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/Logging.h"
#include "liveops/ads/RemoteController.h"
#include "liveops/tasks/TaskDataMgr.h"
#include "sdk/VemloSdk.h"

using namespace engine;
using Vemlo::VemloSdk;

namespace GameTool {

void SdkReport(const std::string& eventName, const JsonObject& items) {
  // The switch governs only the log line, whose text is not built without it; the event is tracked
  // either way.
  if (NeedDebugLogShow()) {
    std::string line = "-> Scene:【" + eventName + "】=> ";
    for (const auto& [key, value] : items) line += Format("【{0} | {1}】", key, value.ToText());
    Log("SDK数据上报", line, "CCCCCC");
  }
  VemloSdk::Instance().Track(eventName, Vemlo::KVItems(items), Vemlo::EventLevel::Level_0);
}

void SdkInter(const std::string& scene, E_ADPos placement) {
  const Handle<RemoteController> remote = RemoteController::Instance();
  if (!remote) return LogError("云控管理未找到");
  // The placement is checked first, so the SDK is not asked about one that is turned off.
  if (!remote->CheckInterPosEnable(placement) || !VemloSdk::Instance().GetIntersFlag()) return;
  VemloSdk::Instance().ShowInters(scene, nullptr);
  SdkReport("qix_interAd", {{"scene", scene}});
}

void SdkRewordAD(const std::string& scene, Callback<> onSuccess) {
  if (!VemloSdk::Instance().GetVideoFlag()) {
    EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.视频加载中");
    return;
  }
  // Captures copies, because the video may end long after this call has returned and its
  // references are gone. The player's reward comes first, then the task progress and the report.
  const auto reward = [scene, onSuccess] {
    onSuccess();
    TaskDataMgr::UpdateTasksByTriggerID(E_TaskTriggerId::OnWatchRewardAD, 1);
    SdkReport("qix_rewardAd", {{"scene", scene}});
  };
  VemloSdk::Instance().ShowVideo(scene, reward, nullptr);
}

void PhoneVibrate(int milliseconds) { VemloSdk::Instance().PhoneVibrate(std::to_string(milliseconds)); }

}  // namespace GameTool
