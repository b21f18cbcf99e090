/*
 * Keeps cloud slots in memory and writes them as one JSON text to the local store. StartServer
 * must come before the first SetData: a save writes the whole map, so stored slots that were not
 * yet read would be replaced by those in memory. Reads are answered from memory alone.
 */
#include "sdk/cloud/LocalHostCloudArchiveServer.h"

#include "engine/store/Store.h"
#include "sdk/KeptComponent.h"
#include "sdk/VemloJson.h"

namespace Vemlo {
namespace {

constexpr std::string_view storeKey = "VEMLO_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_STORE_KEY";
constexpr int fallbackSyncTime = 5;

}  // namespace

LocalHostCloudArchiveServer& LocalHostCloudArchiveServer::Instance() {
  static engine::Handle<LocalHostCloudArchiveServer> instance;
  // The handle is tested at each call, so an empty one leads to a new component, whose slots are
  // empty until StartServer reads them.
  if (!instance) instance = CreateKeptComponent<LocalHostCloudArchiveServer>("本地云存档模拟");
  return *instance;
}

void LocalHostCloudArchiveServer::StartServer(int autoSyncTime) {
  using Slots = decltype(Cloud.Data);
  Cloud.Data = TryFromJson<Slots>(engine::store::GetString(storeKey)).value_or(Slots());
  // Zero or a negative time falls back: 0 gives 5 seconds, while 12 stays 12.
  AutoSyncTime = static_cast<float>(autoSyncTime > 0 ? autoSyncTime : fallbackSyncTime);
  IsRunning = true;
  Modify = false;
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, int64_t version, const std::string& content) {
  // The key is stored in the item too, so GetData can hand out the item as it is.
  Cloud.Data[key] = {key, version, content};
  UploadSync();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, Answer<CloudArchiveGetDateResult> success,
                                          Failure /*fail*/) const {
  const LocalHostCloudArchive::DataItem* slot = Cloud.Data.Find(key);
  // An unset slot is a success as well, and its answer carries the key that was asked for.
  success(slot ? *slot : CloudArchiveGetDateResult{.Key = key});
}

void LocalHostCloudArchiveServer::GetKeys(Answer<CloudArchiveGetKeysResult> success, Failure /*fail*/) const {
  CloudArchiveGetKeysResult keys;
  for (const auto& [key, slot] : Cloud.Data) keys.KeyVersion.push_back({key, slot.Version});
  success(keys);
}

// The store reaches the disk with the rest of this frame's changes.
void LocalHostCloudArchiveServer::UploadSync() {
  engine::store::SetString(storeKey, VemloJson::ToJson(Cloud.Data));
  Modify = false;
}

void LocalHostCloudArchiveServer::TryAutoUploadSync() {
  if (Modify) UploadSync();
}

}  // namespace Vemlo
