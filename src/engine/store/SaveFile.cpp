#include "engine/store/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

using Failure = SaveFile::Failure;

// The one table of a save. The statements below do what they should in this table only.
constexpr std::string_view table = "prefs(key TEXT PRIMARY KEY, value)";

// The log is folded back once it holds as many pages as the save, but never for fewer than this, so that a small save
// is not folded at nearly every commit.
constexpr int leastPagesToFold = 8;
// How much larger than the save the log may grow while the thread has not yet caught up with it.
constexpr int logPagesAtMost = 4;
// What a log may keep of the room that it once took, so that it can grow again without asking the device for more.
constexpr int logBytesKept = logPagesAtMost * leastPagesToFold * 4096;

Trouble TroubleOfSystem(int cause) {
  if (cause == ENOSPC || cause == EDQUOT || cause == EFBIG) return Trouble::DiskFull;
  if (cause == EROFS || cause == EACCES || cause == EPERM) return Trouble::ReadOnly;
  return Trouble::Other;
}

// Room and permission are the device's to mend; anything else that goes wrong is the file's own fault.
Trouble TroubleOf(sqlite3* database) {
  switch (sqlite3_errcode(database)) {
    case SQLITE_FULL: return Trouble::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return Trouble::ReadOnly;
    // Only these come from a failed call to the system, so only then is its error number fresh.
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return TroubleOfSystem(sqlite3_system_errno(database));
    default: return Trouble::Other;
  }
}

// The database's own account can miss the cause, since it names the system's error only some of the time.
Trouble TroubleOfPlace(const fs::path& file) {
  for (const fs::path& place : {file.parent_path(), file}) {
    if (access(place.c_str(), W_OK) != 0 && errno != ENOENT) return TroubleOfSystem(errno);
  }
  struct statvfs device {};
  if (statvfs(file.parent_path().c_str(), &device) == 0 && device.f_bavail == 0) return Trouble::DiskFull;
  return Trouble::Other;
}

// The same words whether the folder is found read-only before the save is opened or while it is.
std::string ReadOnlySentence(const fs::path& folder) {
  return fmt::format(
      "The game cannot save in {}: the folder or its save is read-only. Make them writable, or choose another folder.",
      folder.string());
}

std::string Explain(Trouble trouble, std::string_view otherwise) {
  switch (trouble) {
    case Trouble::DiskFull: return "the device is full";
    case Trouble::ReadOnly: return "the data folder is read-only";
    default: return std::string(otherwise);
  }
}

[[noreturn]] void Fail(sqlite3* database) { throw Failure(sqlite3_errmsg(database), TroubleOf(database)); }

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

  // None for the kinds that the game never writes: a blob, or null.
  std::optional<Value> TypedValue(int column) const {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
      case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
      case SQLITE_TEXT: return Text(column);
      default: return std::nullopt;
    }
  }

  std::string Untyped(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return "null";
    const int bytes = sqlite3_column_bytes(statement, column);
    return fmt::format("a blob of {} byte{}", bytes, bytes == 1 ? "" : "s");
  }

 private:
  void Bind(int index, int64_t value) { sqlite3_bind_int64(statement, index, value); }
  void Bind(int index, double value) { sqlite3_bind_double(statement, index, value); }
  void Bind(int index, const std::string& value) {
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }

  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
};

// A table with another shape, or with a view or trigger in its place, would take the writes below and lose them, or
// refuse them at every frame.
void CheckTable(sqlite3* database) {
  const std::string own = fmt::format("table prefs CREATE TABLE {}\nindex sqlite_autoindex_prefs_1 \n", table);
  std::string found;
  for (Statement objects(database, "SELECT type, name, ifnull(sql, '') FROM sqlite_schema ORDER BY name");
       objects.NextRow();) {
    found += fmt::format("{} {} {}\n", objects.Text(0), objects.Text(1), objects.Text(2));
  }
  // A database with nothing in it loses nothing by becoming the game's.
  if (!found.empty() && found != own) throw Failure("its table is not the game's own", Trouble::Other);
}

// For a file name inside a database address, where "?", "#" and "%" have meanings of their own.
std::string Address(const fs::path& file) {
  std::string address = "file:";
  for (const char letter : file.string()) {
    if (std::isalnum(static_cast<unsigned char>(letter)) || std::strchr("/._-~", letter)) {
      address += letter;
    } else {
      address += fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
  }
  return address;
}

// A file's bytes, or none when there is no such file.
std::optional<std::string> BytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void PutBack(const fs::path& file, const std::optional<std::string>& bytes) {
  std::error_code ignored;
  if (!bytes) {
    fs::remove(file, ignored);
  } else {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
  }
}

// What lies at the save's name when it is no file at all. The database's own words for it, "disk I/O error", say
// nothing of it, and opening a pipe would wait for ever.
std::optional<std::string_view> NotAFile(const fs::path& file) {
  std::error_code unknown;
  switch (fs::status(file, unknown).type()) {
    case fs::file_type::directory: return "a folder";
    case fs::file_type::fifo: return "a pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block:
    case fs::file_type::character: return "a device";
    default: return std::nullopt;
  }
}

// Each name of a file has a log of its own beside it, which a start through another name cannot see: that start would
// lose the play in it, and a later start through this name would play it over what the other wrote.
std::string SecondNameSentence(const fs::path& file, nlink_t names) {
  std::error_code absent;
  const std::uintmax_t logged = fs::file_size(file.string() + "-wal", absent);
  return fmt::format(
      "The save {} is one file with {} names (hard links). The game keeps its latest play beside the name that it was "
      "started through, where a start through another name would not find it. Keep only one name{}, make the others "
      "symbolic links to it, and start again.",
      file.string(), names, !absent && logged > 0 ? " (this one: the latest play lies beside it)" : "");
}

}  // namespace

SaveFile::Lock::Lock(int descriptor, const std::string& refusal) : descriptor(descriptor) {
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(std::exchange(this->descriptor, -1));
    throw Error(refusal);
  }
}

SaveFile::Lock& SaveFile::Lock::operator=(Lock&& other) noexcept {
  if (descriptor >= 0) close(descriptor);
  descriptor = std::exchange(other.descriptor, -1);
  return *this;
}

SaveFile::Lock::~Lock() {
  if (descriptor >= 0) close(descriptor);
}

SaveFile::Lock SaveFile::LockFolder(const fs::path& folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    throw Error(fmt::format("The data folder {} cannot be used: {}", folder.string(),
                            failure ? failure.message() : std::strerror(errno)));
  }
  return {descriptor, fmt::format("Another copy of the game is already running on {}", folder.string())};
}

// The claim is on the file itself, whichever name it is reached by. It never reads or writes a byte of the file, and
// SQLite's own locks are of another sort that this one does not disturb.
void SaveFile::LockSave() {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  // What cannot be opened is not a save, and is set aside before a new one is claimed.
  if (descriptor < 0) return;
  saveLock = Lock(descriptor, fmt::format("Another copy of the game is already running on {}, through another data "
                                          "folder that leads to the same save",
                                          path.string()));
}

SaveFile::SaveFile(const fs::path& folder)
    : folderLock(LockFolder(folder)), path(folder / "save.db"), database(nullptr, &sqlite3_close) {
  // Asked before SQLite, whose own words for it ("attempt to write a readonly database") nobody can act on.
  const auto writable = [](const fs::path& file) {
    return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
  };
  if (!writable(folder) || !writable(path) || !writable(path.string() + "-wal") || !writable(path.string() + "-shm")) {
    throw Error(ReadOnlySentence(folder));
  }
  struct stat save {};
  if (stat(path.c_str(), &save) == 0 && S_ISREG(save.st_mode) && save.st_nlink > 1) {
    throw Error(SecondNameSentence(path, save.st_nlink));
  }
}

Values SaveFile::Load() {
  try {
    if (const auto what = NotAFile(path)) throw Failure(fmt::format("it is {}, not a file", *what), Trouble::Other);
    LockSave();
    Look();
    Values values = ConnectAndRead();
    folder = std::make_unique<LogFolder>(path);
    return values;
  } catch (const Failure& failure) {
    const Trouble trouble = Diagnose(failure);
    if (trouble == Trouble::ReadOnly) throw Error(ReadOnlySentence(path.parent_path()));
    if (trouble != Trouble::Other) {
      throw Error(fmt::format("The save {} cannot be opened: {}.", path.string(), Explain(trouble, "")));
    }
    log::Error(fmt::format("The save is damaged ({}). It is kept as {} and a new game begins.", failure.what(),
                           SetAside().string()));
  }
  try {
    LockSave();
    Values values = ConnectAndRead();
    folder = std::make_unique<LogFolder>(path);
    return values;
  } catch (const Failure& failure) {
    throw Error(fmt::format("A new save cannot be made in {}: {}.", path.parent_path().string(),
                            Explain(Diagnose(failure), failure.what())));
  }
}

// Whether the file is the game's own save, asked without changing a byte of it or of the files beside it, so that what
// is set aside is exactly what was found. Only a log that holds transactions is read as well: then the file is in the
// game's own journal, and its log already lies beside it. A rollback journal is not played here, so that another
// program's is left for that program to roll back.
void SaveFile::Look() const {
  std::error_code absent;
  if (fs::is_regular_file(path) && fs::file_size(path) == 0) return;
  const std::uintmax_t logged = fs::file_size(path.string() + "-wal", absent);
  const bool onlyTheFile = absent || logged == 0;
  // A log is read through its index, which the database rebuilds in place, or makes when there is none. It is put back
  // as it was unless the file is the game's.
  const fs::path index = path.string() + "-shm";
  const std::optional<std::string> indexFound = onlyTheFile ? std::nullopt : BytesOf(index);
  sqlite3* connection = nullptr;
  const int opened =
      sqlite3_open_v2(fmt::format("{}?mode=ro{}", Address(path), onlyTheFile ? "&immutable=1" : "").c_str(),
                      &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> looking(connection, &sqlite3_close);
  try {
    if (opened != SQLITE_OK) Fail(connection);
    CheckTable(connection);
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") throw Failure(check.Text(0), Trouble::Other);
  } catch (const Failure&) {
    looking.reset();
    if (!onlyTheFile) PutBack(index, indexFound);
    throw;
  }
}

Values SaveFile::ConnectAndRead() {
  sqlite3* connection = nullptr;
  const int opened = sqlite3_open(path.c_str(), &connection);
  database.reset(connection);
  if (opened != SQLITE_OK) Fail(connection);
  Execute(connection,
          fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {};"
                      "CREATE TABLE IF NOT EXISTS {}",
                      logBytesKept, table)
              .c_str());
  CheckTable(connection);

  Values values;
  Keys untyped;
  for (Statement rows(connection, "SELECT key, value FROM prefs"); rows.NextRow();) {
    if (auto value = rows.TypedValue(1)) {
      values.emplace(rows.Text(0), std::move(*value));
    } else {
      log::Error(fmt::format("{} holds {}, which the game never saves, and is taken as absent", rows.Text(0),
                             rows.Untyped(1)));
      untyped.insert(rows.Text(0));
    }
  }
  // Gone from the save as from memory, so that the damage is told once.
  Statement remove(connection, "DELETE FROM prefs WHERE key = ?");
  for (const std::string& key : untyped) remove.Run(key);

  // Counting the log's pages here takes over from the database's own folding, which waits for a thousand of them and
  // then holds up the frame.
  sqlite3_wal_hook(
      connection,
      [](void* file, sqlite3*, const char*, int pages) {
        static_cast<SaveFile*>(file)->loggedPages = pages;
        return SQLITE_OK;
      },
      this);
  Fold();
  return values;
}

fs::path SaveFile::SetAside() {
  // Closing must leave the remains exactly as they were found.
  if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  database.reset();

  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  try {
    // The main file last: should this be cut short, what is left at the save's name is set aside with the rest of it
    // at the next start.
    for (const char* ending : {"-shm", "-wal", "-journal", ""}) {
      if (fs::exists(path.string() + ending)) fs::rename(path.string() + ending, aside + ending);
    }
  } catch (const fs::filesystem_error& failure) {
    throw Error(fmt::format("The save {} is damaged, and it cannot be set aside to begin a new game: {}.",
                            path.string(), Explain(TroubleOfSystem(failure.code().value()), failure.code().message())));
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
  } catch (const Failure& failure) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    // A folded log starts again from its beginning, so on a full device the next try may fit in its room.
    folder->Ask();
    throw Failure(failure.what(), Diagnose(failure));
  }
  if (loggedPages < leastPagesToFold) return;
  const int savePages = PageCount();
  // Commits that come faster than the thread can fold keep the log from starting again; then the frame must wait.
  if (loggedPages >= logPagesAtMost * std::max(leastPagesToFold, savePages)) {
    Fold();
  } else if (loggedPages >= savePages) {
    folder->Ask();
  }
}

Trouble SaveFile::Diagnose(const Failure& failure) const {
  return failure.trouble == Trouble::Other ? TroubleOfPlace(path) : failure.trouble;
}

void SaveFile::Fold() {
  const auto holding = folder ? folder->HoldOff() : std::unique_lock<std::mutex>();
  sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

int SaveFile::PageCount() {
  sqlite3_stmt* count = nullptr;
  sqlite3_prepare_v2(database.get(), "PRAGMA page_count", -1, &count, nullptr);
  const int pages = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : 0;
  sqlite3_finalize(count);
  return pages;
}

}  // namespace engine::store
