#include "foundation/tools/SdkServices.h"

#include "engine/text/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/tools/Logging.h"

using namespace engine;

namespace GameTool {

void SdkReport(const std::string& eventName, const JsonObject& items) {
  if (NeedDebugLogShow()) {
    std::string line = "-> Scene:【" + eventName + "】=> ";
    for (const auto& [key, value] : items) line += Format("【{0} | {1}】", key, value.ToText());
    Log("SDK数据上报", line, "CCCCCC");
  }
}

void SdkInter(const std::string& /*scene*/, E_ADPos /*placement*/) {}

void SdkRewordAD(const std::string& /*scene*/, Callback<> /*onSuccess*/) {
  EventDispatcher::TriggerEvent(E_MessageType::ShowTips, "tips.视频加载中");
}

void PhoneVibrate(int /*milliseconds*/) {}

}  // namespace GameTool
