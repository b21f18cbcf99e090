#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

class Damaged : public Error {
  using Error::Error;
};

[[noreturn]] void Fail(sqlite3* database) {
  const int code = sqlite3_errcode(database);
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw Damaged(sqlite3_errmsg(database));
  throw Error(sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(database);
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement); }

  template <class... Parameters>
  void Run(const Parameters&... parameters) {
    int index = 0;
    (Bind(++index, parameters), ...);
    NextRow();
    sqlite3_reset(statement);
  }

  bool NextRow() {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(database);
    return result == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
  }

  std::optional<Value> TypedValue(int column) const {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
      case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
      case SQLITE_TEXT: return Text(column);
      default: return std::nullopt;
    }
  }

 private:
  void Bind(int index, int value) { sqlite3_bind_int(statement, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(statement, index, value); }
  void Bind(int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
};

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw Error(fmt::format("The data folder {} cannot be used: {}", folder.string(),
                            failure ? failure.message() : std::strerror(errno)));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw Error(fmt::format("Another copy of the game is already running on {}", folder.string()));
  }
}

SaveFile::FolderLock::~FolderLock() { close(descriptor); }

SaveFile::SaveFile(const fs::path& folder) : lock(folder), path(folder / "save.db"), database(nullptr, &sqlite3_close) {
  // Asked before SQLite, whose own words for it ("attempt to write a readonly database") nobody can act on.
  const auto writable = [](const fs::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
  };
  if (!writable(folder) || !writable(path) || !writable(path.string() + "-wal") || !writable(path.string() + "-shm")) {
    throw Error(
        fmt::format("The game cannot save in {}: the folder or its save is read-only. Make them writable, or "
                    "choose another folder.",
                    folder.string()));
  }
}

Values SaveFile::Load() {
  try {
    return ConnectAndRead();
  } catch (const Damaged& damage) {
    log::Error(fmt::format("The save is damaged ({}). It is kept as {} and a new game begins.", damage.what(),
                           SetAside().string()));
    return ConnectAndRead();
  } catch (const Error& error) {
    throw Error(fmt::format("The save {} cannot be opened: {}", path.string(), error.what()));
  }
}

Values SaveFile::ConnectAndRead() {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(path.c_str(), &connection);
  database.reset(connection);
  if (opened != SQLITE_OK) Fail(connection);
  Execute(connection,
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

  Statement check(connection, "PRAGMA integrity_check(1)");
  if (check.NextRow() && check.Text(0) != "ok") throw Damaged(check.Text(0));

  Values values;
  for (Statement rows(connection, "SELECT key, value FROM prefs"); rows.NextRow();) {
    if (auto value = rows.TypedValue(1)) values.emplace(rows.Text(0), std::move(*value));
  }
  return values;
}

fs::path SaveFile::SetAside() {
  // Closing must leave the remains exactly as they were found.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.reset();

  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  for (const char* ending : {"-shm", "-wal", ""}) {
    if (fs::exists(path.string() + ending)) fs::rename(path.string() + ending, aside + ending);
  }
  return aside;
}

void SaveFile::Write(const Values& values, const Keys& changed) {
  try {
    Execute(database.get(), "BEGIN IMMEDIATE");
    Statement put(database.get(), "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
    Statement remove(database.get(), "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : changed) {
      if (const auto found = values.find(key); found != values.end()) {
        std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
      } else {
        remove.Run(key);
      }
    }
    Execute(database.get(), "COMMIT");
  } catch (const Error&) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace engine::store
