// Showing advertisements, and following what becomes of them.

#include "sdk/ads/VemloADListener.h"
#include "sdk/google/RUDGoogleSdk.h"
#include "sdk/google/Wire.h"

namespace Vemlo {
namespace {

using Ad = RUDAdResult;

// The game gives patch positions and sizes as parts of 1, and the bridge gets them as parts of
// 100: a width of 0.25 goes out as 25.
constexpr float percent = 100;

// Null for a format that the game cannot listen to.
IADResultHandlerInvoker* InvokerOf(const std::string& adType) {
  if (adType == Ad::AD_TYPE_BANNER) return &VemloADListener::BannerHandler;
  if (adType == Ad::AD_TYPE_INTERS) return &VemloADListener::InterHandler;
  if (adType == Ad::AD_TYPE_VIDEO) return &VemloADListener::VideoHandler;
  if (adType == Ad::AD_TYPE_NATIVE) return &VemloADListener::BigNativeHandler;
  // Rewarded interstitials, templates, native banners and splash screens end here under their own
  // type names, as does any unknown word.
  return nullptr;
}

// Passes on shows, closes and clicks; loads, failures and rewards reach no listener from here. A
// click counts only for the formats that fill the screen, so one on a banner or a native
// advertisement is dropped.
void TellListeners(const RUDAdResult& result) {
  IADResultHandlerInvoker* invoker = InvokerOf(result.adType);
  if (!invoker) return;
  const bool fillsScreen = result.adType == Ad::AD_TYPE_INTERS || result.adType == Ad::AD_TYPE_VIDEO;
  if (result.eventType == Ad::AD_EVENT_SHOWED) invoker->InvokeOnShowSuccess();
  if (result.eventType == Ad::AD_EVENT_CLOSED) invoker->InvokeOnAdClosed();
  if (result.eventType == Ad::AD_EVENT_CLICK && fillsScreen) invoker->InvokeOnAdClicked();
}

}  // namespace

bool RUDGoogleSdk::AskAdBridge(const std::string& operation, const std::string& method) {
  const bool flag = rudAdBridge.CallReturn<bool>(method);
  Log(operation + " flag:" + wire::TextForm(flag));
  return flag;
}

void RUDGoogleSdk::ShowAd(const std::string& operation, const std::string& method, const std::string& scene) {
  Log(operation + " sceneName：" + scene);
  rudAdBridge.Call(method, {scene});
}

void RUDGoogleSdk::HideAd(const std::string& operation, const std::string& method) {
  Log(operation);
  rudAdBridge.Call(method);
}

void RUDGoogleSdk::ShowVideo(const std::string& sceneName, Action success, Action fail) {
  // Stored before the Java call, so that an event finds the new callbacks however soon it comes.
  video = {success, fail};
  ShowAd(__func__, "showRewardAd", sceneName);
}

void RUDGoogleSdk::ShowRewardInters(const std::string& sceneName, Action success, Action fail) {
  // A slot apart from `video`, although OnVideoEvent answers both slots on the same event.
  rewardInters = {success, fail};
  ShowAd(__func__, "showRewardInterstitialAd", sceneName);
}

void RUDGoogleSdk::ShowInters(const std::string& sceneName, Action onClose) {
  // Cleared because ShowInterstitial shares this slot: a show callback left over from there would
  // otherwise run when this advertisement appears.
  intersShowDelegate = nullptr;
  intersCloseDelegate = onClose;
  ShowAd(__func__, "showInterstitialAd", sceneName);
}

void RUDGoogleSdk::ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
  intersShowDelegate = onShow;
  intersCloseDelegate = onClose;
  ShowAd(__func__, "showInterstitialAd", sceneName);
}

// The Java side decides where the banner goes.
void RUDGoogleSdk::ShowBanner(BannerType bannerType) {
  Log("ShowBanner bannerType:" + engine::EnumName(bannerType));
  rudAdBridge.Call("showBannerAd");
}

// The Java side wants the bottom-left corner, measured from the bottom.
void RUDGoogleSdk::ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                               float widthNormalize, float heightNormalize) {
  const float posx = std::clamp(xNormalize, 0.0f, 1.0f) * percent;
  // The game's y runs down from the top to the patch's upper edge. With y 0.1 and height 0.3 the
  // lower edge is 0.4 down, so 1 - 0.4 = 0.6 from the bottom, sent as 60. With y 0.9 and height
  // 0.3 the result is -0.2, which the clamp turns into 0.
  const float posy = std::clamp(1 - (yNormalize + heightNormalize), 0.0f, 1.0f) * percent;
  Log(fmt::format("ShowPatchAd 游戏端左上角位置：({0},{1}) --> SDK端左下角位置({2}%,{3}%)", xNormalize, yNormalize,
                  posx, posy));

  const std::string json = VemloJson::ToJson(engine::JsonObject{
      {"sceneId", scene},
      {"type", static_cast<int>(type)},
      {"width", widthNormalize * percent},
      {"height", heightNormalize * percent},
      {"posx", posx},
      {"posy", posy},
  });
  Log("ShowPatchAd " + json);
  rudAdBridge.Call("showPatchAd", {json});
}

// The callbacks of the request that showed the advertisement run first, and the game-wide
// listeners hear of the event afterwards. Types other than video and interstitial go to the
// listeners alone.
void RUDGoogleSdk::OnAdResult(const RUDAdResult& result) {
  Log("OnAdResult：adtype:" + result.adType + ",eventType:" + result.eventType + ",scene:" + result.adId);
  if (result.adType == Ad::AD_TYPE_VIDEO) OnVideoEvent(result.eventType);
  if (result.adType == Ad::AD_TYPE_INTERS) OnIntersEvent(result.eventType);
  TellListeners(result);
}

// The Java side reports a rewarded interstitial as a video too.
void RUDGoogleSdk::OnVideoEvent(const std::string& eventType) {
  if (eventType == Ad::AD_EVENT_SHOWED) rewardEarned = false;
  if (eventType == Ad::AD_EVENT_REWARDED) rewardEarned = true;
  // Show, reward, close: success runs at the reward, and the close is ignored. Show, close: the
  // close finds no reward, and fail runs. The flag is reset at each show so that an earlier reward
  // does not hide a forfeit.
  const bool forfeited = eventType == Ad::AD_EVENT_CLOSED && !rewardEarned;
  if (eventType != Ad::AD_EVENT_REWARDED && !forfeited) return;

  // Dropped before they run: one that throws cannot pay twice, and one that asks for the next video keeps its request.
  for (const Pending<>& pending : {std::exchange(video, {}), std::exchange(rewardInters, {})}) {
    // The event does not tell which of the two kinds was shown, so both slots are answered; one
    // without a request holds default-made callbacks.
    forfeited ? pending.fail() : pending.success();
  }
}

void RUDGoogleSdk::OnIntersEvent(const std::string& eventType) {
  // Taken out of its slot before it runs, so a repeated show event does not call it again.
  if (eventType == Ad::AD_EVENT_SHOWED) std::exchange(intersShowDelegate, nullptr)();
  if (eventType == Ad::AD_EVENT_CLOSED) {
    intersCloseDelegate();
    // Logs true when no close callback is set. It is read after the callback has run, so if that
    // one asked for another interstitial, the log describes the new request.
    DebugLog::Log("插页关闭回调" + wire::TextForm(!intersCloseDelegate));
  }
}

}  // namespace Vemlo
