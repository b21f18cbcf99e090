#pragma once

#include "engine/scene/Component.h"
#include "sdk/Callbacks.h"
#include "sdk/records/CloudRecords.h"

namespace Vemlo {

struct LocalHostCloudArchive {
  using DataItem = CloudArchiveGetDateResult;

  engine::OrderedMap<std::string, DataItem> Data;
};

// Stands in for a cloud on channels that have none. It keeps all slots under one key of the store, saves every change
// as it is made, answers inside the call and never fails.
class LocalHostCloudArchiveServer final : public engine::Component {
 public:
  static LocalHostCloudArchiveServer& Instance();

  // Reads the slots. A damaged text starts an empty archive.
  void StartServer(int autoSyncTime);

  // Versions are stored, not compared: an older one replaces a newer one.
  void SetData(const std::string& key, int64_t version, const std::string& content);
  // A slot that was never set has version 0 and no content.
  void GetData(const std::string& key, Answer<CloudArchiveGetDateResult> success, Failure fail) const;
  void GetKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail) const;

  void UploadSync();
  void TryAutoUploadSync();

  LocalHostCloudArchive Cloud;
  float AutoSyncTime = 30;  // Seconds.
  bool IsRunning = false;
  bool Modify = false;  // Cloud has unsaved changes.
};

}  // namespace Vemlo
