#pragma once

#include "sdk/facade/ChannelLink.h"

namespace Vemlo {

// The facade's way to what the store or platform offers a game.
class FacadeServices : protected virtual ChannelLink {
 public:
  // Accounts

  void InitSdk(Action success, Action fail) { Forward(&BaseSdk::InitSdk, success, fail); }
  ChannelName GetChannelName() { return ChannelOrBase().GetChannelName(); }
  void LoginGoogle(Answer<std::string, std::string> success, Action fail) {
    Forward(&BaseSdk::LoginGoogle, success, fail);
  }
  void Login(Action success, Action fail) { Forward(&BaseSdk::Login, success, fail); }
  void TOVApi_User(const std::string& route, const engine::JsonValue& body, Answer<TOVApiResponse<>> response,
                   Failure fail) {
    Forward(&BaseSdk::TOVApi_User, route, body, response, fail);
  }

  // Settings from afar

  void GetGameJson(const std::string& matchVersion, Answer<std::string> onDataReceived) {
    ChannelOrBase().GetGameJson(matchVersion, onDataReceived);
  }
  bool GetSpecialGameSwitch() { return Forward(&BaseSdk::GetSpecialGameSwitch); }
  void GetFeatureWhitelist(Answer<std::vector<std::string>> success, Action fail) {
    ChannelOrBase().GetFeatureWhitelist(success, fail);
  }

  // The store: reviews, updates and asset packs

  void OpenReview() { Forward(&BaseSdk::OpenReview); }
  void OpenNativeReview() { Forward(&BaseSdk::OpenNativeReview); }
  void OpenStore(const std::string& pkm) { Forward(&BaseSdk::OpenStore, pkm); }
  bool IsAvailableNewVersion() { return ChannelOrBase().IsAvailableNewVersion(); }
  void StartUpdateNewVersion() { ChannelOrBase().StartUpdateNewVersion(); }

  void RequestAssetDelivery(const std::string& packName, Answer<std::string, std::string> action) {
    ChannelOrBase().RequestAssetDelivery(packName, action);
  }
  std::string GetAssetPath(const std::string& packName) { return ChannelOrBase().GetAssetPath(packName); }
  void RemovePack(const std::string& packName) { ChannelOrBase().RemovePack(packName); }
  void CancelPack(const std::string& packName) { ChannelOrBase().CancelPack(packName); }

  // Help and privacy

  bool HasGameCounsel() { return Forward(&BaseSdk::HasGameCounsel); }
  bool HasCustomerServiceConversation() { return Forward(&BaseSdk::HasCustomerServiceConversation); }
  void OpenCustomerServiceConversation(Action success, Action fail) {
    ChannelOrBase().OpenCustomerServiceConversation(success, fail);
  }
  bool HasCustomerService() { return Forward(&BaseSdk::HasCustomerService); }
  void OpenCustomerService(Action success, Action fail) { ChannelOrBase().OpenCustomerService(success, fail); }

  bool IsEURegion() { return Forward(&BaseSdk::IsEURegion); }
  bool IsSupportPrivacyBtn() { return Forward(&BaseSdk::IsSupportPrivacyBtn); }
  void ShowPrivacy() { Forward(&BaseSdk::ShowPrivacy); }

  // Ways back to the game

  bool IsSupportShortcut() { return Forward(&BaseSdk::IsSupportShortcut); }
  void CreateShortcut(Action success, Action fail) { Forward(&BaseSdk::CreateShortcut, success, fail); }
  bool IsSupportCommonUse() { return Forward(&BaseSdk::IsSupportCommonUse); }
  void AddCommonUse(Action success, Action fail) { Forward(&BaseSdk::AddCommonUse, success, fail); }

  bool IsEnterFromSidebar() { return Forward(&BaseSdk::IsEnterFromSidebar); }
  bool IsSupportSidebar() { return Forward(&BaseSdk::IsSupportSidebar); }
  void NavigateToSidebar(Action success, Failure fail) { Forward(&BaseSdk::NavigateToSidebar, success, fail); }

  bool IsRequirePushPermission() { return ChannelOrBase().IsRequirePushPermission(); }
  void OpenPush() { ChannelOrBase().OpenPush(); }
  std::string GetPushRewardMessage(const std::string& key) { return ChannelOrBase().GetPushRewardMessage(key); }
};

}  // namespace Vemlo
