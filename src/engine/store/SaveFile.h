#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Error.h"
#include "engine/store/LogFolder.h"
#include "engine/store/Store.h"

struct sqlite3;

namespace engine::store {

using Values = std::map<std::string, Value, std::less<>>;
using Keys = std::set<std::string, std::less<>>;

// The database behind the store, and the sole claim on its folder and on the save itself. Every failure is thrown as an
// Error.
//
// The file keeps a log of recent transactions beside it. The log is folded back into the file as soon as it holds as
// much as the file itself, so that saving never needs much more room than the save.
class SaveFile {
 public:
  // A failure of the database, with what it means to the player.
  class Failure : public Error {
   public:
    Failure(const std::string& message, Trouble trouble) : Error(message), trouble(trouble) {}
    Trouble trouble;
  };

  // Claims the folder, and makes nothing in it yet. Refuses a save that is one file with another name, a hard link,
  // since the log beside one name would be missing from a start through the other.
  explicit SaveFile(const std::filesystem::path& folder);

  // Call once, first. A file that cannot be read is set aside and reads as empty, unless the reason is a lack of room
  // or of permission: that is thrown, since a new game could not be saved either.
  Values Load();
  // One transaction. A changed key that has no value is deleted. Throws a Failure, and has then written nothing.
  void Write(const Values& values, const Keys& changed);
  // Folds the whole log back into the file and empties it. When that fails, the log stays as good as it was.
  void Fold();

 private:
  // A claim on a folder or a file, which the system releases however the process ends, so it is never stale.
  class Lock {
   public:
    Lock() = default;
    // Owns `descriptor`, and claims what it is open on. Throws `refusal` when another copy of the game has the claim.
    Lock(int descriptor, const std::string& refusal);
    Lock(Lock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Lock& operator=(Lock&& other) noexcept;
    ~Lock();

   private:
    int descriptor = -1;
  };

  static Lock LockFolder(const std::filesystem::path& folder);
  void LockSave();
  void Look() const;
  Values ConnectAndRead();
  std::filesystem::path SetAside();
  int PageCount();
  Trouble Diagnose(const Failure& failure) const;

  Lock folderLock;
  // The folder's claim alone would let two folders whose saves are symbolic links to one file both write it.
  Lock saveLock;
  std::filesystem::path path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  std::unique_ptr<LogFolder> folder;  // After the database, so that it is gone before the database closes.
  int loggedPages = 0;
};

}  // namespace engine::store
