/*
 * Decides whether a build counts as overseas, from its configured channel and, for two channels,
 * from the channel name that the running SDK reports.
 */
#include "sdk/config/CommonTool.h"

#include <fmt/format.h>

#include "sdk/VemloSdk.h"
#include "sdk/config/AppConfig.h"

namespace Vemlo::CommonTool {
namespace {

bool IsOverseas(AppChannel channel) {
  using enum AppChannel;
  switch (channel) {
    case Quarn:
    // The configured channel does not settle it for these two, so VemloSdk is asked at each call.
    case Android_Light: return VemloSdk::Instance().GetChannelName() == ChannelName::HuaWei_Sea;
    case Google:
    case IOSOverseas:
    case RUDGoogle:
    case IOS_YELK_Sea: return true;
    // A new overseas channel must be listed above, or it counts as mainland.
    default: return false;
  }
}

}  // namespace

bool IsSeaApp() {
  const bool overseas = IsOverseas(AppConfig::CHANNEL());
  DebugLog::Log(fmt::format("[CommonTool] IsSeaApp flag = {}", overseas ? "True" : "False"));
  return overseas;
}

}  // namespace Vemlo::CommonTool
