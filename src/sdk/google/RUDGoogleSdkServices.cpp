// Accounts, the remote configuration, the store, privacy and push.

#include "sdk/google/RUDGoogleSdk.h"
#include "sdk/google/Wire.h"

namespace Vemlo {
namespace {

using engine::java::Text;

// The Java side sends a placeholder when nobody has signed in.
bool IsRealUser(const std::string& uid) { return !uid.empty() && uid != "test" && uid != "null"; }

}  // namespace

void RUDGoogleSdk::LoginGoogle(Answer<std::string, std::string> success, Action fail) {
  Log("LoginGoogle");
  TrackVemloSdkEvent("vemlo_sdk_login");
  // Kept apart from Login's callbacks, although both methods start the same Java login;
  // OnLoginResult answers whichever slots are filled.
  googleLogin = {success, fail};
  Activity().Call("login");
}

void RUDGoogleSdk::Login(Action success, Action fail) {
  Log("Login");
  TrackVemloSdkEvent("vemlo_sdk_login");
  login = {success, fail};
  Activity().Call("login");
}

// One answer serves both kinds of login.
void RUDGoogleSdk::OnLoginResult(const std::optional<RUDLoginResult>& result) {
  TrackVemloSdkEvent("vemlo_sdk_on_login_result");
  // No result means that the login failed. The token stays out of this line on purpose; only the
  // uid and the name may be logged.
  Log("OnLoginResult..." + (result ? fmt::format("uid={}, name={}", result->uid, result->name.value_or("")) : ""));
  TrackVemloSdkEvent(result ? "vemlo_sdk_on_login_success" : "vemlo_sdk_on_login_error");

  AnswerGoogleLogin(result);
  // Any result counts as success here, while AnswerGoogleLogin also wants a real user: uid "test"
  // succeeds for Login and fails for LoginGoogle. The slot is emptied before the callback runs, so
  // a callback that calls Login again keeps its new request.
  if (const auto pending = std::exchange(login, std::nullopt)) {
    Log(result ? "login success" : "login fail");
    result ? pending->success() : pending->fail();
  }
  if (result) TrackVemloSdkEvent("vemlo_sdk_on_login_done");
}

void RUDGoogleSdk::AnswerGoogleLogin(const std::optional<RUDLoginResult>& result) {
  const auto pending = std::exchange(googleLogin, std::nullopt);
  if (!pending) return;
  if (result && IsRealUser(result->uid)) {
    Log("google login success uid=" + result->uid + ", name=" + result->name.value_or(""));
    // A player without a name is given the uid in its place.
    pending->success(result->uid, result->name.value_or(result->uid));
  } else {
    // In the log, "fail1" means that an answer came with a placeholder uid, and "fail" that there
    // was no result.
    Log(result ? "google login fail1" : "google login fail");
    pending->fail();
  }
}

void RUDGoogleSdk::RequestRemoteConfig(Answer<std::string> callback) {
  Log("RequestRemoteConfig");
  // OnRemoteConfigResult does not clear this, so a further configuration message reaches the same
  // callback again.
  remoteConfigResult = callback;
  Activity().Call("reqRemoteConfig");
}

// To the store, no package means this app.
void RUDGoogleSdk::OpenReview() { OpenStore(""); }

void RUDGoogleSdk::OpenNativeReview() {
  Log("OpenNativeReview");
  Activity().Call("showReviewAlert");
}

void RUDGoogleSdk::OpenStore(const std::string& pkm) {
  Log("OpenStore,pkm:" + pkm);
  Activity().Call("startAppStore", pkm);
}

bool RUDGoogleSdk::IsAvailableNewVersion() {
  // Any text at all counts as a new version; a missing one becomes empty and reads as none.
  const std::string info = wire::Attempt([this] { return Activity().CallReturn<Text>("getUpdateInfo"); }).value_or("");
  Log("IsAvailableNewVersion info:" + info);
  return !info.empty();
}

void RUDGoogleSdk::StartUpdateNewVersion() {
  Log("StartUpdateNewVersion");
  wire::Attempt([this] { Activity().Call("startUpdate"); });
}

void RUDGoogleSdk::ShowPrivacy() {
  Log("ShowPrivacy");
  Activity().Call("showPrivacyOptions");
}

bool RUDGoogleSdk::IsEURegion() {
  // Called directly rather than through wire::Attempt, so an exception from the call goes on to
  // the caller, also by way of IsSupportPrivacyBtn.
  const bool flag = Activity().CallReturn<bool>("isEURegion");
  Log("IsEURegion flag:" + wire::TextForm(flag));
  return flag;
}

bool RUDGoogleSdk::IsRequirePushPermission() {
  const bool flag = wire::Attempt([this] { return Activity().CallReturn<bool>("isPushPermission"); });
  Log("IsRequirePushPermission flag:" + wire::TextForm(flag));
  return flag;
}

void RUDGoogleSdk::OpenPush() {
  Log("OpenPush");
  wire::Attempt([this] { Activity().Call("openPush"); });
}

// Push and promotion rewards ask the same Java method and differ only in the key; `operation`
// serves the log. A missing message is returned as empty text.
std::string RUDGoogleSdk::GetRewardMessage(const std::string& operation, const std::string& key) {
  std::string message =
      wire::Attempt([&] { return Activity().CallReturn<Text>("getRewardMessage", key); }).value_or("");
  Log(fmt::format("{} key:{}, message:{}", operation, key, message));
  return message;
}

}  // namespace Vemlo
