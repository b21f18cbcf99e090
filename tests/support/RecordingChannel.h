#pragma once

// All in this header, because the support library is also linked by tests that know nothing of the SDK.

#include "sdk/VemloSdk.h"
#include "sdk/ads/VemloADListener.h"
#include "sdk/channel/VemloTestSdk.h"
#include "sdk/config/AppConfig.h"

namespace test {

// The test channel, with a record of what the game sent it and with answers that a test scripts.
//
//   auto& channel = test::RecordingChannel::Install();  // Before the game starts.
//   channel.video = test::RecordingChannel::Video::Abandoned;
//   ...
//   EXPECT_EQ(channel.Events("qix_rewardAd").size(), 0u);
class RecordingChannel : public Vemlo::VemloTestSdk {
 public:
  enum class Video { Watched, Abandoned, NotReady, Held };  // A held one waits for EndVideo.

  struct Event {
    std::string name;
    Vemlo::KVItems items;
    Vemlo::EventLevel level;
  };

  // Takes the place of the configured channel's class. The facade takes it over when it is first used.
  template <std::derived_from<RecordingChannel> Channel = RecordingChannel>
  static Channel& Install() {
    if (Vemlo::VemloSdk::HasInstance()) throw engine::Error("Install the channel before the facade's first use");
    const auto waiting = std::make_shared<std::unique_ptr<Channel>>(std::make_unique<Channel>());
    Vemlo::ChannelClasses::Register(std::string(Vemlo::FindSdkBinding(Vemlo::AppConfig::CHANNEL())->ClassFullName),
                                    [waiting] { return std::move(*waiting); });
    return **waiting;
  }

  // The script

  Video video = Video::Watched;
  bool hasInterstitial = false;
  bool holdsInterstitial = false;                // Until CloseInterstitial.
  std::optional<std::string> remoteConfig = "";  // With none it is silent, and the test may answer a request itself.
  std::vector<Vemlo::CrossInfo> crossPromotions;

  void EndVideo(bool rewarded) {
    const auto [success, fail] = std::exchange(pendingVideo, {});
    rewarded ? success() : fail();
    Vemlo::VemloADListener::VideoHandler.InvokeOnAdClosed();
  }
  void CloseInterstitial() {
    std::exchange(onInterstitialClosed, nullptr)();
    Vemlo::VemloADListener::InterHandler.InvokeOnAdClosed();
  }

  // The record

  std::vector<Event> events;
  std::vector<Vemlo::KVItems> userProperties;
  std::vector<Vemlo::Answer<std::string>> remoteConfigRequests;
  // All else, such as "ShowVideo shop", "ShowBanner Top", "PhoneVibrate 20" and "CrossAction Click com.example.x ad".
  std::vector<std::string> calls;

  // The items of each event of that name, to be read as Events("Rack")[0]["rack_id"].
  std::vector<engine::JsonValue> Events(std::string_view name) const {
    std::vector<engine::JsonValue> found;
    for (const Event& event : events) {
      if (event.name == name) found.push_back(engine::ToJsonValue(event.items));
    }
    return found;
  }

  // The channel

  void Track(const std::string& name, const Vemlo::KVItems& items, Vemlo::EventLevel level) override {
    events.push_back({name, items, level});
  }
  void TrackUserProperty(const Vemlo::KVItems& items) override { userProperties.push_back(items); }

  bool HasVideo() override { return video != Video::NotReady; }
  void ShowVideo(const std::string& scene, Vemlo::Action success, Vemlo::Action fail) override {
    calls.push_back("ShowVideo " + scene);
    if (!HasVideo()) return fail();
    pendingVideo = {success, fail};
    Vemlo::VemloADListener::VideoHandler.InvokeOnShowSuccess();
    if (video != Video::Held) EndVideo(video == Video::Watched);
  }

  bool HasInters() override { return hasInterstitial; }
  void ShowInters(const std::string& scene, Vemlo::Action onClose) override {
    calls.push_back("ShowInters " + scene);
    onInterstitialClosed = onClose;
    Vemlo::VemloADListener::InterHandler.InvokeOnShowSuccess();
    if (!holdsInterstitial) CloseInterstitial();
  }

  void RequestRemoteConfig(Vemlo::Answer<std::string> complete) override {
    remoteConfigRequests.push_back(complete);
    if (remoteConfig) complete(*remoteConfig);
  }

  std::vector<Vemlo::CrossInfo> GetCrossList(const std::string& type, int count) override {
    std::vector<Vemlo::CrossInfo> list;
    for (const Vemlo::CrossInfo& promotion : crossPromotions) {
      if (promotion.type == type && std::ssize(list) < count) list.push_back(promotion);
    }
    return list;
  }
  void CrossAction(Vemlo::CrossActionType action, const Vemlo::CrossInfo& info, const std::string& scene) override {
    calls.push_back(fmt::format("CrossAction {} {} {}", engine::EnumName(action), info.package, scene));
  }

  void ShowBanner(Vemlo::BannerType type) override { calls.push_back("ShowBanner " + engine::EnumName(type)); }
  void HideBanner() override { calls.emplace_back("HideBanner"); }
  void PhoneVibrate(const std::string& type) override { calls.push_back("PhoneVibrate " + type); }
  void OpenWifiSettings() override { calls.emplace_back("OpenWifiSettings"); }
  void OpenPush() override { calls.emplace_back("OpenPush"); }

 private:
  std::pair<Vemlo::Action, Vemlo::Action> pendingVideo;
  Vemlo::Action onInterstitialClosed;
};

}  // namespace test
