/*
 * Answers yes to the queries that it overrides, and calls the success or result callback of an
 * operation before returning, so the game's flows run through without a platform. The callbacks
 * for failure and cancelling are never called. Whatever it does not override is left to BaseSdk.
 */
#include "sdk/channel/VemloTestSdk.h"

#include "sdk/base/ChannelClasses.h"
#include "sdk/channel/DemoSdk.h"

namespace Vemlo {

using engine::log::Info;

VEMLO_CHANNEL(VemloTestSdk);

void VemloTestSdk::OnCreate() {
  Info("[VemloTestSdk] OnCreate...");
  Info("[VemloTestSdk] OnCreate Done!");
}

void VemloTestSdk::InitSdk(Action success, Action /*fail*/) {
  Info("[VemloTestSdk] InitSdk 成功！");
  success();
}

void VemloTestSdk::LoginGoogle(Answer<std::string, std::string> success, Action /*fail*/) {
  Info("[VemloTestSdk] Login 成功！");
  // The same player as DemoSdk's, so both channels log in with one id and name.
  success(DemoSdk::userId, DemoSdk::userName);
}

void VemloTestSdk::Login(Action success, Action /*fail*/) { success(); }

bool VemloTestSdk::HasVideo() {
  Info("[VemloTestSdk] HasVideo 返回true");
  return true;
}

// The callback runs before this returns, so a caller must have its own state ready before the
// call.
void VemloTestSdk::ShowVideo(const std::string& /*sceneName*/, Action success, Action /*fail*/) {
  Info("[VemloTestSdk] ShowVideo 成功！");
  success();
}

bool VemloTestSdk::CanShareRecord() {
  Info("[VemloTestSdk] CanShareRecord 返回true");
  return true;
}

void VemloTestSdk::ShareRecord(Action success, Failure /*fail*/, Action /*cancel*/, const std::string& /*title*/,
                               const std::vector<std::string>& /*topics*/) {
  Info("[VemloTestSdk] ShareRecord 分享成功!");
  success();
}

void VemloTestSdk::ShareApp(const std::string& /*title*/, const std::string& /*imageUrl*/,
                            const std::string& /*imageUrlId*/, Action result) {
  Info("[VemloTestSdk] ShareApp 分享成功!");
  result();
}

}  // namespace Vemlo
