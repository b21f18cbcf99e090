#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine::store {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

// The database behind the store, and the sole claim on its folder. Every failure is thrown as an Error.
class SaveFile {
 public:
  explicit SaveFile(const std::filesystem::path& folder);

  // Call once, first. A damaged file is set aside and reads as empty.
  Values Load();
  // One transaction. A changed key that has no value is deleted.
  void Write(const Values& values, const Keys& changed);

 private:
  // The system releases it however the process ends, so it is never stale.
  class FolderLock {
   public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int descriptor;
  };

  Values ConnectAndRead();
  std::filesystem::path SetAside();

  FolderLock lock;
  std::filesystem::path path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace engine::store
