#pragma once

#include <filesystem>

#include "sdk/base/BaseSdk.h"
#include "sdk/google/AndroidEnginePlayerInstance.h"
#include "sdk/google/RUDAdBridge.h"
#include "sdk/google/RUDResults.h"

namespace Vemlo {

// The Google Play channel. The work is done in Java: quick answers are the results of calls on the activity or on the
// advertisement bridge, and slow ones arrive as messages through RUDGoogleCallback. Each operation keeps one set of
// callbacks, which its next call replaces.
class RUDGoogleSdk final : public BaseSdk {
 public:
  // Start, analytics and the device: RUDGoogleSdk.cpp

  void OnCreate() override;
  void InitSdk(Action success, Action fail) override;
  void Track(const std::string& eventName, const KVItems& items, EventLevel level) override;
  void TrackUserProperty(const KVItems& items) override;

  NetworkType GetNetworkType() override;
  std::optional<DeviceInfo> GetDeviceInfo() override;
  void OpenWifiSettings() override;
  void OpenPhoneSettings() override;
  void PhoneVibrate(const std::string& type) override;

  // Accounts and the store: RUDGoogleSdkServices.cpp

  void LoginGoogle(Answer<std::string, std::string> success, Action fail) override;
  void Login(Action success, Action fail) override;
  void RequestRemoteConfig(Answer<std::string> callback) override;

  void OpenReview() override;
  void OpenNativeReview() override;
  void OpenStore(const std::string& pkm) override;
  bool IsAvailableNewVersion() override;
  void StartUpdateNewVersion() override;

  void ShowPrivacy() override;
  bool IsEURegion() override;
  bool IsSupportPrivacyBtn() override { return IsEURegion(); }

  bool IsRequirePushPermission() override;
  void OpenPush() override;
  std::string GetPushRewardMessage(const std::string& key) override { return GetRewardMessage(__func__, key); }

  // Advertisements: RUDGoogleSdkAds.cpp. A rewarded one that fails to load calls neither callback.

  bool HasVideo() override { return AskAdBridge(__func__, "isRewardFlag"); }
  void ShowVideo(const std::string& sceneName, Action success, Action fail) override;
  bool HasRewardInters() override { return AskAdBridge(__func__, "isRewardIntersFlag"); }
  void ShowRewardInters(const std::string& sceneName, Action success, Action fail) override;

  bool HasInters() override { return AskAdBridge(__func__, "isIntersFlag"); }
  void ShowInters(const std::string& sceneName, Action onClose) override;
  void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) override;

  void ShowBanner(BannerType bannerType) override;
  void HideBanner() override { HideAd(__func__, "hideBannerAd"); }

  bool HasNative() override { return AskAdBridge(__func__, "isNativeFlag"); }
  void ShowNativeAd(const std::string& scene) override { ShowAd(__func__, "showNativeAd", scene); }
  void HideNative() override { HideAd(__func__, "hideNativeAd"); }
  bool HasBigNative() override { return AskAdBridge(__func__, "isNativeFlag"); }
  void ShowBigNative(const std::string& scene) override { ShowAd(__func__, "showNativeAd", scene); }
  void HideBigNative() override { HideAd(__func__, "hideNativeAd"); }

  bool GetTemplateAdFlag() override { return AskAdBridge(__func__, "isTemplateFlag"); }
  void ShowTemplateAd(const std::string& scene) override { ShowAd(__func__, "showTemplateAd", scene); }
  void HideTemplateAd() override { HideAd(__func__, "hideTemplateAd"); }

  bool GetPatchAdFlag() override { return AskAdBridge(__func__, "getPatchFlag"); }
  void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize, float widthNormalize,
                   float heightNormalize) override;
  void HidePatchAd() override { HideAd(__func__, "hidePatchAd"); }

  // Other games: RUDGoogleSdkPromotion.cpp

  // One bad entry empties the list.
  std::vector<CrossInfo> GetCrossList(const std::string& type, int count) override;
  void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) override;
  std::string GetCrossRewardMessage(const std::string& key) override { return GetRewardMessage(__func__, key); }

  // Saved games: RUDGoogleSdkSnapshots.cpp

  // The Java side signs in by itself. An outcome that has already come answers only the first call after it.
  void StartSnapshot(Answer<SnapshotPlayerInfo> success, Failure fail) override;
  void LoadSnapshot(Answer<std::string> success, Failure fail) override;
  void SaveSnapshot(const std::string& data, Action success, Failure fail) override;

  // Asset packs: RUDGoogleSdkAssetPacks.cpp

  // A delivered pack is copied to PlayAssetDeliveryPaths::RuntimePathRoot before `action` hears of it.
  void RequestAssetDelivery(const std::string& packName, Answer<std::string, std::string> action) override;
  std::string GetAssetPath(const std::string& packName) override;
  void RemovePack(const std::string& packName) override;
  void CancelPack(const std::string& packName) override;

  // Copies what is below `from`/assets. Throws rather than write outside `to`.
  static void CopyFolderIfNoExistsOrMD5NoMatch(const std::filesystem::path& from, const std::filesystem::path& to);
  static bool PadFileIsMatch(const std::filesystem::path& filePath1, const std::filesystem::path& filePath2);

 private:
  template <class... Values>
  struct Pending {
    Answer<Values...> success;
    Action fail;
  };

  static void Log(const std::string& text);
  const AndroidEnginePlayerInstance& Activity() const { return enginePlayerJava.value(); }
  void TrackVemloSdkEvent(const std::string& eventName);

  void OnLoginResult(const std::optional<RUDLoginResult>& result);
  void AnswerGoogleLogin(const std::optional<RUDLoginResult>& result);
  void OnRemoteConfigResult(const std::string& config) { remoteConfigResult(config); }
  std::string GetRewardMessage(const std::string& operation, const std::string& key);

  // Each logs the channel's `operation` and calls the bridge's `method`.
  bool AskAdBridge(const std::string& operation, const std::string& method);
  void ShowAd(const std::string& operation, const std::string& method, const std::string& scene);
  void HideAd(const std::string& operation, const std::string& method);
  void OnAdResult(const RUDAdResult& result);
  void OnVideoEvent(const std::string& eventType);
  void OnIntersEvent(const std::string& eventType);

  void OnSnapshotResult(const RUDSnapshotResult& result);
  void OnSnapshotLogin(const RUDSnapshotResult& result);
  void OnFetchPadResult(const std::string& code, const std::string& data);

  std::optional<AndroidEnginePlayerInstance> enginePlayerJava;
  RUDAdBridge rudAdBridge;

  std::optional<Pending<std::string, std::string>> googleLogin;
  std::optional<Pending<>> login;
  Answer<std::string> remoteConfigResult;

  Pending<> video, rewardInters;
  bool rewardEarned = false;  // Since a rewarded advertisement was last shown.
  Action intersShowDelegate, intersCloseDelegate;

  Answer<SnapshotPlayerInfo> successStartSnapshot;
  Answer<std::string> successLoadSnapshot;
  Action successSaveSnapshot;
  Failure failStartSnapshot, failLoadSnapshot, failSaveSnapshot;
  std::optional<SnapshotPlayerInfo> snapshotPlayerInfo;
  std::string startSnapshotFailMsg;
  bool isCbLoginSnapshot = false;  // The sign-in's outcome has come,
  bool startSnapshot = false;      // and has answered a later StartSnapshot.

  Answer<std::string, std::string> requestAssetDeliveryResult;
};

struct PlayAssetDeliveryPaths {
  // Where the files of delivered packs are kept.
  static const std::filesystem::path& RuntimePathRoot();
};

}  // namespace Vemlo
