#pragma once

#include "sdk/base/Defaults.h"
#include "sdk/config/ChannelName.h"
#include "sdk/net/Envelopes.h"
#include "sdk/records/CloudRecords.h"

namespace Vemlo {

// What a channel's store or platform offers a game: accounts, saves, settings from afar, updates, and the ways in
// which it lets a player reach and leave the game. By default, nothing.
class ChannelServices {
 public:
  virtual ~ChannelServices() = default;

  // Accounts

  virtual ChannelName GetChannelName() { return defaults::Result(__func__, ChannelName::Unknown); }
  // Succeeds with the user's id and name.
  virtual void LoginGoogle(Answer<std::string, std::string> /*success*/, Action /*fail*/) {
    defaults::Nothing(__func__);
  }
  virtual void Login(Action /*success*/, Action /*fail*/) { defaults::Nothing(__func__); }
  virtual void TOVApi_User(const std::string& /*route*/, const engine::JsonValue& /*body*/,
                           Answer<TOVApiResponse<>> /*response*/, Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }

  // Settings from afar

  virtual void RequestRemoteConfig(Answer<std::string> complete) {
    defaults::Note(__func__, "不支持！ 返回空");
    complete("");
  }
  virtual void GetGameJson(const std::string& matchVersion, Answer<std::string> /*onDataReceived*/) {
    defaults::Nothing(__func__, matchVersion);
  }
  virtual bool GetSpecialGameSwitch() { return defaults::No(__func__); }
  virtual void GetFeatureWhitelist(Answer<std::vector<std::string>> /*success*/, Action fail) {
    defaults::Fail(__func__, fail);
  }

  // Cloud saves and saved games

  virtual void CloudArchive_Initialize(Action success, Failure /*fail*/) {
    defaults::Note(__func__, "默认初始化成功！");
    success();
  }
  virtual void CloudArchive_GetKeys(Answer<CloudArchiveGetKeysResult> /*success*/, Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }
  virtual void CloudArchive_GetData(const std::string& /*key*/, Answer<CloudArchiveGetDateResult> /*success*/,
                                    Failure fail) {
    defaults::Fail(__func__, fail, defaults::noSupport);
  }
  virtual void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& /*content*/) {
    defaults::Nothing(__func__, key, version);
  }
  virtual void CloudArchive_UploadSync() { defaults::Nothing(__func__); }

  virtual void StartSnapshot(Answer<SnapshotPlayerInfo> /*success*/, Failure fail) {
    defaults::Fail(__func__, fail, "");
  }
  virtual void LoadSnapshot(Answer<std::string> /*success*/, Failure fail) { defaults::Fail(__func__, fail, ""); }
  virtual void SaveSnapshot(const std::string& /*data*/, Action /*success*/, Failure fail) {
    defaults::Fail(__func__, fail, "");
  }

  // The store: reviews, updates and asset packs

  virtual void OpenReview() { defaults::Nothing(__func__); }
  virtual void OpenNativeReview() { defaults::Nothing(__func__); }
  virtual void OpenStore(const std::string& pkm) { defaults::Nothing(__func__, pkm); }
  virtual bool IsAvailableNewVersion() { return defaults::No(__func__); }
  virtual void StartUpdateNewVersion() { defaults::Nothing(__func__); }

  // Reports a code and its data.
  virtual void RequestAssetDelivery(const std::string& /*packName*/, Answer<std::string, std::string> action) {
    defaults::Fail(__func__, action, "", "");
  }
  virtual std::string GetAssetPath(const std::string& /*packName*/) { return defaults::Result(__func__, ""); }
  virtual void RemovePack(const std::string& packName) { defaults::Nothing(__func__, packName); }
  virtual void CancelPack(const std::string& packName) { defaults::Nothing(__func__, packName); }

  // Help and privacy

  virtual bool HasGameCounsel() { return defaults::No(__func__); }
  virtual bool HasCustomerServiceConversation() { return defaults::No(__func__); }
  virtual void OpenCustomerServiceConversation(Action /*success*/, Action fail) { defaults::Fail(__func__, fail); }
  virtual bool HasCustomerService() { return defaults::No(__func__); }
  virtual void OpenCustomerService(Action /*success*/, Action fail) { defaults::Fail(__func__, fail); }

  virtual bool IsEURegion() { return defaults::No(__func__); }
  virtual bool IsSupportPrivacyBtn() { return defaults::No(__func__); }
  virtual void ShowPrivacy() { defaults::Nothing(__func__); }

  // Ways back to the game

  virtual bool IsSupportShortcut() { return defaults::No(__func__); }
  virtual void CreateShortcut(Action /*success*/, Action fail) { defaults::Fail(__func__, fail); }
  virtual bool IsSupportCommonUse() { return defaults::No(__func__); }
  virtual void AddCommonUse(Action /*success*/, Action fail) { defaults::Fail(__func__, fail); }

  virtual bool IsEnterFromSidebar() { return defaults::No(__func__); }
  virtual bool IsSupportSidebar() { return defaults::No(__func__); }
  virtual void NavigateToSidebar(Action /*success*/, Failure fail) {
    defaults::Fail(__func__, fail, defaults::notSupport);
  }

  virtual bool IsRequirePushPermission() { return defaults::No(__func__); }
  virtual void OpenPush() { defaults::Nothing(__func__); }
  virtual std::string GetPushRewardMessage(const std::string& /*key*/) { return defaults::Result(__func__, ""); }
};

}  // namespace Vemlo
