#include "engine/store/LogFolder.h"

#include <sqlite3.h>

namespace engine::store {
namespace {

// A connection finds the log only when it first reads; until then it has nothing to fold.
sqlite3* Connect(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
      sqlite3_exec(connection, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK) {
    return connection;
  }
  sqlite3_close(connection);
  return nullptr;
}

}  // namespace

LogFolder::LogFolder(std::filesystem::path file) : file(std::move(file)), thread(&LogFolder::Run, this) {}

LogFolder::~LogFolder() {
  {
    const std::lock_guard lock(asking);
    ending = true;
  }
  asked.notify_one();
  thread.join();
}

void LogFolder::Ask() {
  {
    const std::lock_guard lock(asking);
    if (std::exchange(wanted, true)) return;
  }
  asked.notify_one();
}

void LogFolder::Run() {
  sqlite3* connection = nullptr;
  for (;;) {
    {
      std::unique_lock lock(asking);
      asked.wait(lock, [this] { return wanted || ending; });
      if (ending) break;
    }
    {
      const std::lock_guard lock(folding);
      if (!connection) connection = Connect(file);
      // Passive: the frames go on writing meanwhile, and the log starts again from its beginning only once a fold has
      // caught up with them all. A failure leaves the log as good as it was, and a later fold tries again.
      for (int pass = 0, logged = -1, folded = 0; connection && pass < 3 && logged != folded; ++pass) {
        const int outcome = sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
        if (outcome != SQLITE_OK) break;
      }
    }
    const std::lock_guard lock(asking);
    wanted = false;
  }
  sqlite3_close(connection);
}

}  // namespace engine::store
