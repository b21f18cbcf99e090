/*
 * Passes the game's advertisement and cross-promotion calls on to the channel. Most go through
 * Forward, which does nothing and answers false without a channel; the rewarded interstitials and
 * the Cross calls go through ChannelOrBase, where the base's default answers instead. Video and
 * interstitial requests also leave their callbacks in private members, from which the reporting
 * methods call them, so a report reaches the latest request. ChannelLink is a virtual base, so a
 * class that joins this one with others built the same way holds one channel between them.
 */
#pragma once

#include "sdk/facade/ChannelLink.h"

namespace Vemlo {

// The order is relied on: ShowCustomAdPos takes a value's remainder by 3 as the column and its
// quotient as the row, so MiddleLeft, which is 3, is column 0 of row 1. Reordering would move the
// ads.
enum class PivotType {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  BottomLeft,
  BottomCenter,
  BottomRight
};

enum class CallBackCode { IntersOnClose };

// The facade's advertisements and its promotion of other games.
class FacadeAds : protected virtual ChannelLink {
 public:
  // Rewarded: `success` is called once the player has earned the reward, perhaps inside the call.
  bool GetVideoFlag() { return Forward(&BaseSdk::HasVideo); }
  bool IsClickTriggerVideo() { return Forward(&BaseSdk::IsClickTriggerVideo); }
  void ShowVideo(const std::string& sceneName, Action success, Action fail);
  bool GetRewardIntersFlag() { return ChannelOrBase().HasRewardInters(); }
  bool HasRewardInters() { return ChannelOrBase().HasRewardInters(); }
  // Without a channel the base's default receives both callbacks, where Forward would drop them.
  void ShowRewardInters(const std::string& sceneName, Action success, Action fail) {
    ChannelOrBase().ShowRewardInters(sceneName, success, fail);
  }

  bool GetIntersFlag() { return Forward(&BaseSdk::HasInters); }
  void ShowInters(const std::string& sceneName, Action onClose);
  void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose);

  // For a channel that reports to the facade instead of calling the callbacks that it was given. One that did both
  // would pay twice.
  void OnRewardVideoCallBack(bool success);
  // Calls the latest request's callback, then raises OnVideoRewardSuccessEvent. The callback is
  // kept afterwards, so a second report calls it again.
  void InvokeVideoSuccess();
  // Raises no event, unlike a success.
  void InvokeVideoFail() { videoFail(); }
  void OnExtraCallBack(CallBackCode code, const std::string& data);
  // Static, so one list of listeners serves every instance. InvokeVideoSuccess raises it; this
  // class does not when a channel calls the success callback itself.
  static inline engine::Event<> OnVideoRewardSuccessEvent;

  // The old names of GetVideoFlag, GetIntersFlag and GetBigNativeFlag. Each call logs a reminder.
  bool HasVideo();
  bool HasInters();
  bool HasBigNative();

  // Forward takes its types from the method pointer, so a second overload of BaseSdk::ShowBanner
  // would stop this line from compiling. The same holds for the other forwarded methods.
  void ShowBanner(BannerType bannerType) { Forward(&BaseSdk::ShowBanner, bannerType); }
  void HideBanner() { Forward(&BaseSdk::HideBanner); }

  bool GetBigNativeFlag() { return Forward(&BaseSdk::HasBigNative); }
  void ShowBigNative(const std::string& scene = "unknown") { Forward(&BaseSdk::ShowBigNative, scene); }
  void HideBigNative() { Forward(&BaseSdk::HideBigNative); }

  bool GetNativeFlag() { return Forward(&BaseSdk::HasNative); }
  void ShowNativeAd(const std::string& scene) { Forward(&BaseSdk::ShowNativeAd, scene); }
  void HideNative() { Forward(&BaseSdk::HideNative); }

  void ShowFloatIconAd(float posX, float posY) { Forward(&BaseSdk::ShowFloatIconAd, posX, posY); }
  void HideFloatIcon() { Forward(&BaseSdk::HideFloatIcon); }

  void ShowCustomAd(int type, float x, float y) { Forward(&BaseSdk::ShowCustomAd, type, x, y); }
  void HideCustomAd(int type) { Forward(&BaseSdk::HideCustomAd, type); }
  // Turns the pivot into fractions from 0 to 1 and calls the overload below. Throws engine::Error
  // for a value outside the enum, even without a channel.
  void ShowCustomAdPos(const std::string& sceneId, PivotType pivot, float x, float y);
  // The pivot is two numbers here, and their range is not checked.
  void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    Forward(&BaseSdk::ShowCustomAdPos, sceneId, pivotX, pivotY, x, y);
  }
  void HideCustomAdPos(const std::string& sceneId) { Forward(&BaseSdk::HideCustomAdPos, sceneId); }

  bool GetTemplateAdFlag() { return Forward(&BaseSdk::GetTemplateAdFlag); }
  void ShowTemplateAd(const std::string& scene) { Forward(&BaseSdk::ShowTemplateAd, scene); }
  void HideTemplateAd() { Forward(&BaseSdk::HideTemplateAd); }

  bool GetNativeIconFlag() { return Forward(&BaseSdk::GetNativeIconFlag); }
  void ShowNativeIcon(const std::string& scene, float spx, float spy) {
    Forward(&BaseSdk::ShowNativeIcon, scene, spx, spy);
  }
  void HideNativeIcon() { Forward(&BaseSdk::HideNativeIcon); }

  bool GetNativeIcon2Flag() { return Forward(&BaseSdk::GetNativeIcon2Flag); }
  void ShowNativeIcon2(const std::string& scene, float spx, float spy) {
    Forward(&BaseSdk::ShowNativeIcon2, scene, spx, spy);
  }
  void HideNativeIcon2() { Forward(&BaseSdk::HideNativeIcon2); }

  bool GetBlockFlag() { return Forward(&BaseSdk::GetBlockFlag); }
  void ShowBlock(const std::string& scene) { Forward(&BaseSdk::ShowBlock, scene); }
  void HideBlock() { Forward(&BaseSdk::HideBlock); }

  bool GetNavigateBoxBannerFlag() { return Forward(&BaseSdk::GetNavigateBoxBannerFlag); }
  void ShowNavigateBoxBanner(const std::string& scene) { Forward(&BaseSdk::ShowNavigateBoxBanner, scene); }
  void HideNavigateBoxBanner() { Forward(&BaseSdk::HideNavigateBoxBanner); }

  bool GetPatchAdFlag() { return Forward(&BaseSdk::GetPatchAdFlag); }
  void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize, float widthNormalize,
                   float heightNormalize) {
    // Four floats in a row: swapping two still compiles, so the order x, y, width, height must be
    // kept.
    Forward(&BaseSdk::ShowPatchAd, scene, type, xNormalize, yNormalize, widthNormalize, heightNormalize);
  }
  void HidePatchAd() { Forward(&BaseSdk::HidePatchAd); }

  void SetADLoadingState(bool isOn) { Forward(&BaseSdk::SetADLoadingState, isOn); }

  // Other games

  std::vector<CrossInfo> GetCrossList(const std::string& type, int count) {
    return ChannelOrBase().GetCrossList(type, count);
  }
  void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
    ChannelOrBase().CrossAction(action, crossInfo, sceneId);
  }
  std::string GetCrossRewardMessage(const std::string& key) { return ChannelOrBase().GetCrossRewardMessage(key); }

  bool HasMoreGame() { return Forward(&BaseSdk::HasMoreGame); }
  void OpenMoreGame() { Forward(&BaseSdk::OpenMoreGame); }
  // Without a channel neither callback is called, so a caller must not count on an answer.
  void MPush_ReqItems(const std::string& planId, int count, Answer<MPushReqItemsData> success, Failure fail) {
    Forward(&BaseSdk::MPush_ReqItems, planId, count, success, fail);
  }
  void MPush_ClickItem(const MPushContent& content, Action success, Failure fail) {
    Forward(&BaseSdk::MPush_ClickItem, content, success, fail);
  }

 private:
  // Of the latest requests. They stay until the next.
  Action videoSuccess, videoFail, intersClose;
};

}  // namespace Vemlo
