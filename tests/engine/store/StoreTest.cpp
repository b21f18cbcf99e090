#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <fstream>
#include <map>

#include "engine/store/Store.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/SmallDisk.h"
#include "support/SqlWrites.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

void Reopen(const fs::path& folder = test::TempFolder()) {
  store::Close();
  store::Open(folder);
}

void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
}

std::uintmax_t SizeOfSave(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const char* ending : {"", "-wal", "-shm"}) {
    std::error_code absent;
    const std::uintmax_t size = fs::file_size(folder / (std::string("save.db") + ending), absent);
    if (!absent) bytes += size;
  }
  return bytes;
}

// Moves a unit from a box to a shelf in every frame, and says when the first frame is over.
[[noreturn]] void StockForEver(int started) {
  store::Open(test::TempFolder());
  for (int frame = 0;; ++frame) {
    store::SetInt("box", store::GetInt("box") - 1);
    store::SetString("bulk", std::string(50'000, static_cast<char>('a' + frame % 26)));
    store::SetInt("shelf", store::GetInt("shelf") + 1);
    test::RunFrames();
    if (frame == 0) close(started);
  }
}

// Plays a few frames on `folder` in a process of its own, which is then killed, so that their log is left beside the
// save's name.
void StockAndDie(const fs::path& folder, int frames) {
  const pid_t game = fork();
  if (game == 0) {
    store::Open(folder);
    for (int frame = 0; frame < frames; ++frame) {
      store::SetInt("box", store::GetInt("box") - 1);
      store::SetInt("shelf", store::GetInt("shelf") + 1);
      test::RunFrames();
    }
    raise(SIGKILL);
  }
  waitpid(game, nullptr, 0);
}

}  // namespace

TEST(Store, KeepsValuesWithTheirKinds) {
  store::Open(test::TempFolder());
  store::SetInt("int", -7);
  store::SetFloat("whole", 30);
  store::SetFloat("tenth", 0.1f);
  store::SetString("文本", "12");
  store::SetInt("gone", 1);
  store::Commit();
  store::Delete("gone");
  Reopen();

  EXPECT_EQ(store::GetInt("int"), -7);
  EXPECT_EQ(store::KindOf("whole"), store::Kind::Float);
  EXPECT_EQ(store::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(store::GetString("文本"), "12");
  EXPECT_EQ(store::GetInt("文本", 5), 5);
  EXPECT_FALSE(store::Has("gone"));

  store::WipeAndIgnoreWrites();
  store::SetInt("late", 1);
  Reopen();
  EXPECT_FALSE(store::Has("int") || store::Has("late"));
}

TEST(Store, AKillNeverSplitsAFrame) {
  test::TempFolder();
  int shelved = 0;
  for (int round = 0; round < 8; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t game = fork();
    if (game == 0) StockForEver(started[1]);
    close(started[1]);
    char nothing;
    ASSERT_EQ(read(started[0], &nothing, 1), 0);
    usleep(round * 700);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    store::Open(test::TempFolder());
    EXPECT_GT(store::GetInt("shelf"), shelved);
    shelved = store::GetInt("shelf");
    EXPECT_EQ(store::GetInt("box"), -shelved);
    store::Close();
  }
}

TEST(Store, ADamagedFileIsSetAside) {
  const fs::path save = test::TempFolder() / "save.db";
  std::ofstream(save) << std::string(5000, 'x');
  store::Open(test::TempFolder());
  store::SetString("bulk", std::string(50'000, 'y'));
  store::Close();

  fs::resize_file(save, 20'000);
  store::Open(test::TempFolder());
  EXPECT_FALSE(store::Has("bulk"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("save.db.damaged-1"), HasSubstr("save.db.damaged-2")));
  EXPECT_EQ(fs::file_size(save.string() + ".damaged-1"), 5000);
  EXPECT_EQ(fs::file_size(save.string() + ".damaged-2"), 20'000);
}

std::string Bytes(const fs::path& file) {
  if (!fs::is_regular_file(file)) return "";
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each of these would once have been trusted: played from the same old state at every start, played on without ever
// saving, or refused to start at all; and a pipe would have been waited on for ever. What is set aside is exactly what
// was found, with nothing of the game's beside it.
TEST(Store, ASaveThatIsNotTheGamesOwnIsSetAsideUntouchedAndANewGameSaves) {
  struct NotASave {
    const char* what;
    const char* said;
    std::function<void(const fs::path&)> write;
  };
  const NotASave saves[] = {
      {"another program's table", "its table is not the game's own",
       [](const fs::path& save) {
         test::RunSql(save, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1, 'a')");
       }},
      {"another program's table in its own log", "its table is not the game's own",
       [](const fs::path& save) {
         test::RunSql(save, "PRAGMA journal_mode = WAL; CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT)");
       }},
      {"no unique key", "its table is not the game's own",
       [](const fs::path& save) {
         test::RunSql(save, "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('money', 1), ('money', 2)");
       }},
      {"an extra column", "its table is not the game's own",
       [](const fs::path& save) {
         test::RunSql(
             save, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, note); INSERT INTO prefs VALUES('money', 1, '')");
       }},
      {"a view", "its table is not the game's own",
       [](const fs::path& save) {
         test::RunSql(save,
                      "CREATE TABLE kept(key TEXT PRIMARY KEY, value); INSERT INTO kept VALUES('money', 1);"
                      "CREATE VIEW prefs AS SELECT * FROM kept");
       }},
      {"an insert trigger", "its table is not the game's own",
       [](const fs::path& save) {
         test::RunSql(save,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('money', 1);"
                      "CREATE TRIGGER keep BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END");
       }},
      {"no key column", "its table is not the game's own",
       [](const fs::path& save) {
         test::RunSql(save, "CREATE TABLE prefs(name TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('money', 1)");
       }},
      {"a directory", "it is a folder, not a file",
       [](const fs::path& save) { fs::create_directories(save / "inside"); }},
      {"a pipe", "it is a pipe, not a file", [](const fs::path& save) { mkfifo(save.c_str(), 0644); }},
      {"random bytes", "file is not a database",
       [](const fs::path& save) {
         std::ofstream bytes(save, std::ios::binary);
         for (int i = 0; i < 9000; ++i) bytes.put(static_cast<char>(i * 7919 % 251));
       }},
  };
  for (const auto& [what, said, write] : saves) {
    SCOPED_TRACE(what);
    const fs::path folder = test::TempFolder() / what;
    fs::create_directories(folder);
    write(folder / "save.db");
    const std::string found = Bytes(folder / "save.db");

    ASSERT_NO_THROW(store::Open(folder));
    EXPECT_FALSE(store::Has("money"));
    EXPECT_THAT(test::TakeErrors(),
                ElementsAre(AllOf(HasSubstr(fmt::format("damaged ({})", said)), HasSubstr("save.db.damaged-1"))));
    EXPECT_TRUE(fs::exists(folder / "save.db.damaged-1"));
    EXPECT_EQ(Bytes(folder / "save.db.damaged-1"), found);
    for (const char* beside : {"save.db.damaged-1-wal", "save.db.damaged-1-shm", "save.db.damaged-2"}) {
      EXPECT_FALSE(fs::exists(folder / beside)) << beside;
    }

    store::SetInt("money", 3);
    store::Close();
    store::Open(folder);
    EXPECT_EQ(store::GetInt("money"), 3);
    store::Close();
  }
}

// Another program's database of 300 rows, as that program leaves it when it dies halfway through setting every row's
// number to 1: in its journal or in its log, a part of the change has already reached the file itself.
void LeaveUnfinishedUpdate(const fs::path& file, const char* journalMode) {
  const pid_t other = fork();
  if (other == 0) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    const std::string sql = fmt::format(
        "PRAGMA journal_mode = {}; CREATE TABLE items(id INTEGER PRIMARY KEY, number, pad);"
        "WITH RECURSIVE ids(id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < 300)"
        "  INSERT INTO items SELECT id, 0, randomblob(500) FROM ids;"
        "PRAGMA cache_size = 2; BEGIN; UPDATE items SET number = 1",
        journalMode);
    _exit(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1);
  }
  int status = 0;
  waitpid(other, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// What that program sees when it next opens its file: none of the unfinished change.
std::string RowsChanged(const fs::path& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  std::string changed = "unreadable";
  sqlite3_exec(
      database, "SELECT count(*) || ' rows, ' || total(number) || ' changed' FROM items",
      [](void* answer, int, char** columns, char**) {
        *static_cast<std::string*>(answer) = columns[0];
        return 0;
      },
      &changed, nullptr);
  sqlite3_close(database);
  return changed;
}

// The file alone would show a part of the change as done, or lose what only the log holds; the journal and the log are
// as much the database as the file is.
TEST(Store, AnotherProgramsUnfinishedDatabaseIsSetAsideWithEveryFileOfItByteForByte) {
  constexpr std::array endings{"", "-journal", "-wal", "-shm"};
  for (const char* journalMode : {"DELETE", "PERSIST", "WAL"}) {
    SCOPED_TRACE(journalMode);
    const fs::path folder = test::TempFolder() / journalMode;
    fs::create_directories(folder);
    LeaveUnfinishedUpdate(folder / "save.db", journalMode);
    std::map<std::string, std::string> found;
    for (const std::string ending : endings) {
      if (fs::exists(folder / ("save.db" + ending))) found[ending] = Bytes(folder / ("save.db" + ending));
    }
    ASSERT_TRUE(found.contains(journalMode == std::string("WAL") ? "-wal" : "-journal"));

    ASSERT_NO_THROW(store::Open(folder));
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("save.db.damaged-1")));
    for (const std::string ending : endings) {
      SCOPED_TRACE("save.db" + ending);
      EXPECT_EQ(fs::exists(folder / ("save.db.damaged-1" + ending)), found.contains(ending));
      if (found.contains(ending)) EXPECT_TRUE(Bytes(folder / ("save.db.damaged-1" + ending)) == found[ending]);
    }
    EXPECT_FALSE(fs::exists(folder / "save.db-journal"));
    store::SetInt("money", 3);
    Reopen(folder);
    EXPECT_EQ(store::GetInt("money"), 3);
    store::Close();
    EXPECT_EQ(RowsChanged(folder / "save.db.damaged-1"), "300 rows, 0.0 changed");
  }
}

TEST(Store, TheLogIsFoldedBackAndNeverGrowsFarBeyondTheSave) {
  store::Open(test::TempFolder());
  for (int key = 0; key < 300; ++key) store::SetString("record" + std::to_string(key), std::string(80, 'r'));
  store::CommitAndFold();
  const std::uintmax_t folded = fs::file_size(test::TempFolder() / "save.db");
  EXPECT_EQ(fs::file_size(test::TempFolder() / "save.db-wal"), 0);

  // A day of play: a few changes in most frames, each of which the log takes as whole pages.
  std::uintmax_t largest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    store::SetInt("money", frame);
    store::SetString("record" + std::to_string(frame * 37 % 300), std::to_string(frame));
    store::Commit();
    largest = std::max(largest, SizeOfSave(test::TempFolder()));
  }
  EXPECT_LT(largest, 8 * folded) << "the save itself is " << folded << " bytes";

  store::SetInt("money", -1);
  store::CommitAndFold();
  EXPECT_EQ(fs::file_size(test::TempFolder() / "save.db-wal"), 0);
  Reopen();
  EXPECT_EQ(store::GetInt("money"), -1);
}

// The frame's commit never folds a log of this size itself; only the thread can have grown the file.
TEST(Store, TheLogIsFoldedWhileTheFramesGoOn) {
  const fs::path save = test::TempFolder() / "save.db";
  store::Open(test::TempFolder());
  store::SetInt("money", 1);
  store::CommitAndFold();
  const std::uintmax_t folded = fs::file_size(save);

  for (int frame = 0; frame < 8; ++frame) {
    store::SetString("record" + std::to_string(frame), std::string(3000, 'r'));
    store::Commit();
  }
  for (int waited = 0; waited < 500 && fs::file_size(save) == folded; ++waited) usleep(10'000);
  EXPECT_GT(fs::file_size(save), folded);
}

TEST(Store, AFullDiskLosesNothingSavedAndIsTriedAgain) {
  store::Open(test::TempFolder());
  store::SetInt("money", 1);
  store::Commit();

  const auto failToSave = [](int money) {
    LimitFileSize(100'000);
    store::SetInt("money", money);
    store::SetString("bulk", std::string(200'000, 'x'));
    test::RunFrames(3);
    EXPECT_NE(store::SaveTrouble(), store::Trouble::None);
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  };
  failToSave(2);
  Reopen();
  EXPECT_EQ(store::GetInt("money"), 1);

  failToSave(3);
  LimitFileSize(RLIM_INFINITY);
  test::RunFrames();
  EXPECT_EQ(store::SaveTrouble(), store::Trouble::None);
  Reopen();
  EXPECT_EQ(store::GetInt("money"), 3);
}

TEST(Store, AReadOnlyFolderIsRefusedInTheGamesOwnWords) {
  test::SmallDisk disk(1 << 20);
  if (!disk.Refusal().empty()) GTEST_SKIP() << disk.Refusal();
  store::Open(disk.Folder());
  store::SetInt("money", 1);
  store::Close();

  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a damaged save" : "a good save");
    if (damaged) std::ofstream(disk.Folder() / "save.db") << "not a save";
    disk.SetReadOnly(true);
    EXPECT_THAT([&] { store::Open(disk.Folder()); },
                testing::ThrowsMessage<Error>(
                    AllOf(HasSubstr("is read-only. Make them writable"), Not(HasSubstr("filesystem")))));
    disk.SetReadOnly(false);
  }
}

TEST(Store, ASecondCopyIsRefused) {
  store::Open(test::TempFolder());
  EXPECT_THAT([] { store::Open(test::TempFolder()); }, testing::ThrowsMessage<Error>(HasSubstr("Another copy")));
}

// Two copies on one save would each overwrite the other's frames, whatever folders they were started on.
TEST(Store, TwoFoldersWhoseSavesAreOneFileAreRefusedAsOneFolderIs) {
  const fs::path first = test::TempFolder() / "first", other = test::TempFolder() / "other";
  store::Open(first);
  store::SetInt("money", 1);
  store::Commit();
  fs::create_directories(other);
  fs::create_symlink(first / "save.db", other / "save.db");
  EXPECT_THAT([&] { store::Open(other); }, testing::ThrowsMessage<Error>(HasSubstr("Another copy")));

  store::SetInt("money", 2);
  Reopen(first);
  EXPECT_EQ(store::GetInt("money"), 2);
  Reopen(other);
  EXPECT_EQ(store::GetInt("money"), 2);
}

// Why a later start of the game on `folder`, a process of its own, was refused; empty when it played and quit.
std::string StartAgain(const fs::path& folder) {
  int refusal[2];
  EXPECT_EQ(pipe(refusal), 0);
  const pid_t game = fork();
  if (game == 0) {
    try {
      store::Open(folder);
      store::SetInt("shelf", store::GetInt("shelf") + 1000);
      store::SetInt("box", store::GetInt("box") - 1000);
      store::Close();
    } catch (const Error& error) {
      const std::string_view said = error.what();
      if (write(refusal[1], said.data(), said.size()) != static_cast<ssize_t>(said.size())) _exit(1);
    }
    _exit(0);
  }
  close(refusal[1]);
  std::string said;
  for (char part[256]; const ssize_t read = ::read(refusal[0], part, sizeof part);) said.append(part, read);
  close(refusal[0]);
  waitpid(game, nullptr, 0);
  return said;
}

// The latest frames wait in a log beside the name that the game was started through. A start through another name
// would not see them, and the next start through the first would play them over what that start wrote.
TEST(Store, ASaveWithASecondNameIsRefusedWhicheverNameLeadsToItAndLosesNoFrame) {
  const fs::path first = test::TempFolder() / "first", second = test::TempFolder() / "second";
  StockAndDie(first, 20);
  fs::create_directories(second);
  fs::create_hard_link(first / "save.db", second / "save.db");
  const std::string log = Bytes(first / "save.db-wal");
  ASSERT_FALSE(log.empty()) << "the kill left no log";

  EXPECT_THAT(StartAgain(second), AllOf(HasSubstr("2 names (hard links)"), Not(HasSubstr("this one"))));
  EXPECT_THAT(StartAgain(first), AllOf(HasSubstr("2 names (hard links)"), HasSubstr("this one")));
  EXPECT_FALSE(fs::exists(second / "save.db-wal"));
  EXPECT_TRUE(Bytes(first / "save.db-wal") == log);

  fs::remove(second / "save.db");
  EXPECT_EQ(StartAgain(first), "");
  store::Open(first);
  EXPECT_EQ(store::GetInt("shelf"), 1020);
  EXPECT_EQ(store::GetInt("box"), -store::GetInt("shelf"));
}

// A value of a kind that the game never writes is told once, and taken out of the save.
TEST(Store, AValueOfNoKindOfTheGamesIsToldAndTakenOut) {
  test::WriteSaved(test::TempFolder(), "wide", "4294967301");
  test::WriteSaved(test::TempFolder(), "blob", "x'01'");
  test::WriteSaved(test::TempFolder(), "null", "NULL");
  store::Open(test::TempFolder());
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("blob holds a blob of 1 byte,"), HasSubstr("null holds null")));
  EXPECT_EQ(std::get<int64_t>(*store::Find("wide")), 4294967301);
  EXPECT_EQ(store::GetInt("wide", -1), -1) << "an int cannot hold it";
  Reopen();
  EXPECT_FALSE(store::Has("blob") || store::Has("null"));
}
