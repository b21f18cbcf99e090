#pragma once

#include "engine/scene/Component.h"
#include "sdk/base/ChannelClasses.h"
#include "sdk/config/AppChannel.h"
#include "sdk/facade/FacadeAds.h"
#include "sdk/facade/FacadeAnalytics.h"
#include "sdk/facade/FacadeDevice.h"
#include "sdk/facade/FacadeSaves.h"
#include "sdk/facade/FacadeServices.h"
#include "sdk/facade/FacadeSocial.h"

namespace Vemlo {

// The one door through which the game reaches its distribution channel. It is made on first use, builds the channel
// object that the configuration names, and lives for the whole run. Most operations come by subject from the classes
// in facade/ and pass straight to the channel; the ones here need the passing of time.
//
//   VemloSdk::Instance().Track("sale", {{"items", 3}, {"paid_by", "card"}}, EventLevel::Level_0);
class VemloSdk final : public engine::Component,
                       public DebugLog,
                       public ChannelClasses,
                       public FacadeAds,
                       public FacadeAnalytics,
                       public FacadeDevice,
                       public FacadeSaves,
                       public FacadeServices,
                       public FacadeSocial {
 public:
  // May be reached again while it is being made, by whoever listens to the log.
  static VemloSdk& Instance();
  static bool HasInstance();
  // Only forgets it: the next Instance makes another.
  static void SetInstanceNull();

  static AppChannel Channel();
  static bool IsDevelopment() { return false; }
  static void Build() {}
  // Such as "1.0.0.230830_g2_release".
  static std::string GetVersionCode();

  // Completes exactly once: with the channel's answer, or with no text after `timeOut` seconds of game time, also
  // when the channel fails to ask.
  void RequestRemoteConfig(Answer<std::string> complete, float timeOut);
  // Fetches a JSON object past any cache. Every failure completes with an empty one. The time-out is in real seconds.
  void LoadCdnConfig(const std::string& url, Answer<VemloJsonObject> complete, int timeOut);

  // Both wait in game time.
  void WaitTo(float time, Action callback);
  void StartDelayedCallback(float delay, Action callback);

 private:
  void Init();
  void BuildSdkInstance();
};

}  // namespace Vemlo
