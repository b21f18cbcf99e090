/*
 * Each operation here succeeds at once, calling success before it returns and never calling fail.
 */
#include "sdk/channel/DemoSdk.h"

#include "sdk/base/ChannelClasses.h"

namespace Vemlo {
namespace {

void Log(const std::string& text) { DebugLog::Log("[DEMO_SDK] " + text); }

}  // namespace

VEMLO_CHANNEL(DemoSdk);

void DemoSdk::InitSdk(Action success, Action /*fail*/) {
  Log("InitSdk 直接成功");
  success();
}

void DemoSdk::LoginGoogle(Answer<std::string, std::string> success, Action fail) {
  // Login's success carries no arguments, so the wrapper adds the fixed id and name.
  Login([success] { success(userId, userName); }, fail);
}

void DemoSdk::Login(Action success, Action /*fail*/) {
  Log("Login 直接成功");
  success();
}

}  // namespace Vemlo
