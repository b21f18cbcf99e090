// Asset packs: content that the store delivers after installation, and that is copied into the game's data folder.

#include "engine/net/Md5.h"
#include "engine/platform/Platform.h"
#include "sdk/google/RUDGoogleSdk.h"

namespace Vemlo {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view deliveredCode = "4";

// From text such as "{packName=base, status=4}".
std::string ReadPackName(std::string data) {
  constexpr std::string_view label = "packName=";
  std::erase_if(data, [](char letter) { return letter == '{' || letter == '}' || letter == ' '; });
  for (const std::string& piece : engine::Split(data, ',')) {
    if (piece.starts_with(label)) return piece.substr(label.size());
  }
  throw engine::Error("The delivered pack has no packName");
}

fs::path WithForwardSlashes(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

// Links are left out: they may lead anywhere.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (fs::is_regular_file(entry.symlink_status())) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// Where `name` lies in `folder`. Neither ".." nor a leading slash nor a linked folder on the way can lead it outside.
fs::path PlaceInside(const fs::path& folder, const fs::path& name) {
  fs::path place = (folder / name).lexically_normal();
  const fs::path way = fs::relative(place.parent_path(), folder);
  if (way.empty() || *way.begin() == "..") throw engine::Error(name.string() + " lies outside " + folder.string());
  return place;
}

}  // namespace

const fs::path& PlayAssetDeliveryPaths::RuntimePathRoot() {
  static const fs::path root = fs::absolute(engine::platform::DataFolder() / "pad_assets");
  return root;
}

void RUDGoogleSdk::RequestAssetDelivery(const std::string& packName, Answer<std::string, std::string> action) {
  Log("RequestAssetDelivery packName=" + packName);
  requestAssetDeliveryResult = action;
  Activity().Call("requestAssetDelivery", packName);
}

std::string RUDGoogleSdk::GetAssetPath(const std::string& packName) {
  Log("GetAssetPath packName=" + packName);
  return Activity().CallReturn<engine::java::Text>("getAssetPath", packName).value_or("");
}

void RUDGoogleSdk::RemovePack(const std::string& packName) {
  Log("RemovePack packName=" + packName);
  Activity().Call("removePack", packName);
}

void RUDGoogleSdk::CancelPack(const std::string& packName) {
  Log("CancelPack packName=" + packName);
  Activity().Call("cancelPack", packName);
}

void RUDGoogleSdk::OnFetchPadResult(const std::string& code, const std::string& data) {
  Log("OnFetchPadResult code=" + code + ", data=" + DebugLog::Glimpse(data));
  if (code == deliveredCode) {
    Log("[PAD][data]" + DebugLog::Glimpse(data));
    const std::string packName = ReadPackName(data);
    Log("[PAD][packName]" + packName);
    CopyFolderIfNoExistsOrMD5NoMatch(GetAssetPath(packName), PlayAssetDeliveryPaths::RuntimePathRoot());
  }
  requestAssetDeliveryResult(code, data);
}

void RUDGoogleSdk::CopyFolderIfNoExistsOrMD5NoMatch(const fs::path& from, const fs::path& to) {
  Log("[PAD][CopyFolderIfNoExistsOrMD5NoMatch]" + from.string() + " " + to.string());
  const fs::path pack = WithForwardSlashes(from);
  if (!fs::is_directory(pack)) return;

  const fs::path assets = pack / "assets";
  for (const fs::path& file : FilesBelow(pack)) {
    const fs::path inAssets = file.lexically_relative(assets);
    const bool outsideAssets = inAssets.empty() || *inAssets.begin() == ".." || inAssets == ".";
    // A file beside the assets is its own target, and so always the same.
    const fs::path target = outsideAssets ? file : PlaceInside(to, WithForwardSlashes(inAssets));
    if (outsideAssets || PadFileIsMatch(file, target)) {
      Log("[PAD][文件一致，跳过复制]from：" + file.string() + " to:" + target.string());
      continue;
    }
    fs::create_directories(target.parent_path());
    Log("[PAD][复制文件]从 " + file.string() + " 到 " + target.string());
    fs::remove(target);  // It may be read-only, or a link that would be written through.
    fs::copy_file(file, target);
  }
}

bool RUDGoogleSdk::PadFileIsMatch(const fs::path& filePath1, const fs::path& filePath2) {
  return fs::exists(filePath2) && engine::Md5OfFile(filePath1) == engine::Md5OfFile(filePath2);
}

}  // namespace Vemlo
