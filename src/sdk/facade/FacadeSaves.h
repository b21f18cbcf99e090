#pragma once

#include "sdk/facade/ChannelLink.h"

namespace Vemlo {

// The facade's cloud saves, which stay on the device when the channel has no cloud, and its saved games.
class FacadeSaves : protected virtual ChannelLink {
 public:
  static bool UseLocalHostCloudArchiveServer();

  void CloudArchive_Initialize(Action success, Failure fail);
  void CloudArchive_GetKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail);
  void CloudArchive_GetData(const std::string& key, Answer<CloudArchiveGetDateResult> success, Failure fail);
  void CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content);
  void CloudArchive_UploadSync();

  static void InvokeOnCloudArchiveSyncBegin() { OnCloudArchiveSyncBeginEvent(); }
  static void InvokeOnCloudArchiveSyncEnd() { OnCloudArchiveSyncEndEvent(); }
  static inline engine::Event<> OnCloudArchiveSyncBeginEvent, OnCloudArchiveSyncEndEvent;

  void StartSnapshot(Answer<SnapshotPlayerInfo> success, Failure fail) { ChannelOrBase().StartSnapshot(success, fail); }
  void LoadSnapshot(Answer<std::string> success, Failure fail) { ChannelOrBase().LoadSnapshot(success, fail); }
  void SaveSnapshot(const std::string& data, Action success, Failure fail) {
    ChannelOrBase().SaveSnapshot(data, success, fail);
  }

 protected:
  static void StartLocalServerIfUsed();
};

}  // namespace Vemlo
