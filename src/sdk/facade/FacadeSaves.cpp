#include "sdk/facade/FacadeSaves.h"

#include "sdk/cloud/LocalHostCloudArchiveServer.h"
#include "sdk/config/AppConfig.h"

namespace Vemlo {
namespace {

constexpr int autoSyncSeconds = 30;

LocalHostCloudArchiveServer& LocalServer() { return LocalHostCloudArchiveServer::Instance(); }

}  // namespace

bool FacadeSaves::UseLocalHostCloudArchiveServer() {
  const SDKBindingItem* binding = FindSdkBinding(AppConfig::CHANNEL());
  return !binding || !binding->IsSupportCloudArchive;
}

void FacadeSaves::StartLocalServerIfUsed() {
  if (!UseLocalHostCloudArchiveServer()) return;
  DebugLog::Log(
      fmt::format("[VemloSdk] 渠道：{} 不支持云存档功能改用本地云存档服务器", engine::EnumName(AppConfig::CHANNEL())));
  LocalServer().StartServer(autoSyncSeconds);
}

void FacadeSaves::CloudArchive_Initialize(Action success, Failure fail) {
  if (UseLocalHostCloudArchiveServer()) return success();
  Forward(&BaseSdk::CloudArchive_Initialize, success, fail);
}

void FacadeSaves::CloudArchive_GetKeys(Answer<CloudArchiveGetKeysResult> success, Failure fail) {
  if (UseLocalHostCloudArchiveServer()) return LocalServer().GetKeys(success, fail);
  Forward(&BaseSdk::CloudArchive_GetKeys, success, fail);
}

void FacadeSaves::CloudArchive_GetData(const std::string& key, Answer<CloudArchiveGetDateResult> success,
                                       Failure fail) {
  if (UseLocalHostCloudArchiveServer()) return LocalServer().GetData(key, success, fail);
  Forward(&BaseSdk::CloudArchive_GetData, key, success, fail);
}

void FacadeSaves::CloudArchive_SetData(const std::string& key, int64_t version, const std::string& content) {
  if (UseLocalHostCloudArchiveServer()) return LocalServer().SetData(key, version, content);
  Forward(&BaseSdk::CloudArchive_SetData, key, version, content);
}

void FacadeSaves::CloudArchive_UploadSync() {
  if (UseLocalHostCloudArchiveServer()) return LocalServer().UploadSync();
  Forward(&BaseSdk::CloudArchive_UploadSync);
}

}  // namespace Vemlo
