/*
 * Gives a channel that has no advertisements an answer for each request the game can make. Most
 * formats form a group: a question whether an advertisement is ready, a call that shows it and,
 * for those that stay on screen, a call that hides it. The questions say no, so a game that asks
 * first never gets as far as showing. A game that shows without asking is still answered where it
 * passed callbacks: rewarded formats fail, while interstitials report that they have closed. No
 * state is kept here, so the calls may come in any order.
 */
#pragma once

#include "sdk/base/Defaults.h"
#include "sdk/records/PromotionRecords.h"

namespace Vemlo {

enum class BannerType { Bottom, Top };
enum class PatchAdType { Center, Bottom, Custom };
enum class CrossActionType { Show, Click };

// A channel's advertisements and its promotion of other games. By default there are none.
class ChannelAds {
 public:
  // ChannelClasses hands channels out as unique_ptr<BaseSdk>, so they are deleted through a base.
  // The destructor must be virtual for the channel's own members to be released.
  virtual ~ChannelAds() = default;

  // Rewarded: `success` is called once the player has earned the reward.
  virtual bool HasVideo() { return defaults::No(__func__); }
  virtual bool IsClickTriggerVideo() { return defaults::No(__func__); }
  // Only `fail` is used: calling `success` here would give the player a reward for a video that
  // never ran. An override has to keep the two apart in the same way, since the game grants the
  // reward on `success`.
  virtual void ShowVideo(const std::string& /*sceneName*/, Action /*success*/, Action fail) {
    defaults::Fail(__func__, fail);
  }
  virtual bool HasRewardInters() { return defaults::No(__func__); }
  // Ends like ShowVideo: without an advertisement the reward is refused through `fail`.
  virtual void ShowRewardInters(const std::string& /*sceneName*/, Action /*success*/, Action fail) {
    defaults::Fail(__func__, fail);
  }

  virtual bool HasInters() { return defaults::No(__func__); }
  // There is no failure callback, so having nothing to show counts as closed. A game that pauses
  // for the interstitial and resumes in `onClose` would otherwise stay paused. The callback runs
  // before this method returns, so the caller must have its state ready before the call.
  virtual void ShowInters(const std::string& scene, Action onClose) {
    defaults::Nothing(__func__, scene);
    onClose();
  }
  // Both callbacks run inside the call, `onShow` first. Code that pauses in the one and resumes in
  // the other therefore ends up resumed; the reverse order would leave it paused.
  virtual void ShowInterstitial(const std::string& sceneName, Action onShow, Action onClose) {
    defaults::Nothing(__func__, sceneName);
    onShow();
    onClose();
  }

  virtual void ShowBanner(BannerType bannerType) { defaults::Nothing(__func__, bannerType); }
  virtual void HideBanner() { defaults::Nothing(__func__); }

  virtual bool HasBigNative() { return defaults::No(__func__); }
  virtual void ShowBigNative(const std::string& scene) { defaults::Nothing(__func__, scene); }
  virtual void HideBigNative() { defaults::Nothing(__func__); }

  virtual bool HasNative() { return defaults::No(__func__); }
  // Logged as "showNative", not under the method's own name, so a search of the log for
  // ShowNativeAd does not find it.
  virtual void ShowNativeAd(const std::string& scene) { defaults::Nothing("showNative", scene); }
  virtual void HideNative() { defaults::Nothing(__func__); }

  virtual void ShowFloatIconAd(float posX, float posY) { defaults::Nothing(__func__, posX, posY); }
  virtual void HideFloatIcon() { defaults::Nothing(__func__); }

  virtual void ShowCustomAd(int type, float x, float y) { defaults::Nothing(__func__, type, x, y); }
  virtual void HideCustomAd(int type) { defaults::Nothing(__func__, type); }
  virtual void ShowCustomAdPos(const std::string& sceneId, float pivotX, float pivotY, float x, float y) {
    defaults::Nothing(__func__, sceneId, pivotX, pivotY, x, y);
  }
  // Pairs with ShowCustomAdPos by scene id, whereas HideCustomAd pairs with ShowCustomAd by the
  // numeric type. An override that shows several at once needs those keys to find the right one.
  virtual void HideCustomAdPos(const std::string& sceneId) { defaults::Nothing(__func__, sceneId); }

  virtual bool GetTemplateAdFlag() { return defaults::No(__func__); }
  virtual void ShowTemplateAd(const std::string& scene) { defaults::Nothing(__func__, scene); }
  virtual void HideTemplateAd() { defaults::Nothing(__func__); }

  virtual bool GetNativeIconFlag() { return defaults::No(__func__); }
  virtual void ShowNativeIcon(const std::string& scene, float spx, float spy) {
    defaults::Nothing(__func__, scene, spx, spy);
  }
  virtual void HideNativeIcon() { defaults::Nothing(__func__); }

  virtual bool GetNativeIcon2Flag() { return defaults::No(__func__); }
  virtual void ShowNativeIcon2(const std::string& scene, float spx, float spy) {
    defaults::Nothing(__func__, scene, spx, spy);
  }
  virtual void HideNativeIcon2() { defaults::Nothing(__func__); }

  virtual bool GetBlockFlag() { return defaults::No(__func__); }
  virtual void ShowBlock(const std::string& scene) { defaults::Nothing(__func__, scene); }
  virtual void HideBlock() { defaults::Nothing(__func__); }

  virtual bool GetNavigateBoxBannerFlag() { return defaults::No(__func__); }
  virtual void ShowNavigateBoxBanner(const std::string& scene) { defaults::Nothing(__func__, scene); }
  virtual void HideNavigateBoxBanner() { defaults::Nothing(__func__); }

  // The patch's top-left corner and its size are fractions of the screen.
  virtual bool GetPatchAdFlag() { return defaults::No(__func__); }
  // With xNormalize 0.25 and widthNormalize 0.5 on a screen 1080 pixels wide, the patch starts at
  // 270 and is 540 wide, which ends it at 810. An override whose platform wants pixels has to
  // multiply by the screen's size itself.
  virtual void ShowPatchAd(const std::string& scene, PatchAdType type, float xNormalize, float yNormalize,
                           float widthNormalize, float heightNormalize) {
    defaults::Nothing(__func__, scene, type, xNormalize, yNormalize, widthNormalize, heightNormalize);
  }
  virtual void HidePatchAd() { defaults::Nothing(__func__); }

  virtual void SetADLoadingState(bool isOn) { defaults::Nothing(__func__, isOn); }

  // Other games

  virtual std::vector<CrossInfo> GetCrossList(const std::string& type, int count) {
    // The empty list below means that there is no game to promote; `count` is what the caller
    // asked for, and the list may be shorter.
    defaults::Nothing(__func__, type, count);
    return {};
  }
  virtual void CrossAction(CrossActionType action, const CrossInfo& crossInfo, const std::string& sceneId) {
    defaults::Nothing(__func__, action, crossInfo, sceneId);
  }
  virtual std::string GetCrossRewardMessage(const std::string& /*key*/) { return defaults::Result(__func__, ""); }

  virtual bool HasMoreGame() { return defaults::No(__func__); }
  virtual void OpenMoreGame() { defaults::Nothing(__func__); }
  // Unlike the rewarded formats, this failure carries a text, which says that the operation is not
  // supported.
  virtual void MPush_ReqItems(const std::string& /*planId*/, int /*count*/, Answer<MPushReqItemsData> /*success*/,
                              Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }
  virtual void MPush_ClickItem(const MPushContent& /*content*/, Action /*success*/, Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }
};

}  // namespace Vemlo
