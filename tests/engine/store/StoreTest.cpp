#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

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
// saving, or refused to start at all. What is set aside is exactly what was found, with nothing of the game's beside
// it.
TEST(Store, ASaveThatIsNotTheGamesOwnIsSetAsideUntouchedAndANewGameSaves) {
  const std::pair<const char*, std::function<void(const fs::path&)>> saves[] = {
      {"another program's table",
       [](const fs::path& save) {
         test::RunSql(save, "CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT); INSERT INTO users VALUES(1, 'a')");
       }},
      {"another program's table in its own log",
       [](const fs::path& save) {
         test::RunSql(save, "PRAGMA journal_mode = WAL; CREATE TABLE users(id INTEGER PRIMARY KEY, name TEXT)");
       }},
      {"no unique key",
       [](const fs::path& save) {
         test::RunSql(save, "CREATE TABLE prefs(key TEXT, value); INSERT INTO prefs VALUES('money', 1), ('money', 2)");
       }},
      {"an extra column",
       [](const fs::path& save) {
         test::RunSql(
             save, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, note); INSERT INTO prefs VALUES('money', 1, '')");
       }},
      {"a view",
       [](const fs::path& save) {
         test::RunSql(save,
                      "CREATE TABLE kept(key TEXT PRIMARY KEY, value); INSERT INTO kept VALUES('money', 1);"
                      "CREATE VIEW prefs AS SELECT * FROM kept");
       }},
      {"an insert trigger",
       [](const fs::path& save) {
         test::RunSql(save,
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('money', 1);"
                      "CREATE TRIGGER keep BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END");
       }},
      {"no key column",
       [](const fs::path& save) {
         test::RunSql(save, "CREATE TABLE prefs(name TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('money', 1)");
       }},
      {"a directory", [](const fs::path& save) { fs::create_directories(save / "inside"); }},
      {"random bytes",
       [](const fs::path& save) {
         std::ofstream bytes(save, std::ios::binary);
         for (int i = 0; i < 9000; ++i) bytes.put(static_cast<char>(i * 7919 % 251));
       }},
  };
  for (const auto& [what, write] : saves) {
    SCOPED_TRACE(what);
    const fs::path folder = test::TempFolder() / what;
    fs::create_directories(folder);
    write(folder / "save.db");
    const std::string found = Bytes(folder / "save.db");

    ASSERT_NO_THROW(store::Open(folder));
    EXPECT_FALSE(store::Has("money"));
    EXPECT_THAT(test::TakeErrors(), ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr("save.db.damaged-1"))));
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
  const fs::path first = test::TempFolder() / "first";
  store::Open(first);
  store::SetInt("money", 1);
  store::Commit();
  const std::pair<const char*, void (*)(const fs::path&, const fs::path&)> links[] = {
      {"hard", [](const fs::path& save, const fs::path& link) { fs::create_hard_link(save, link); }},
      {"symbolic", [](const fs::path& save, const fs::path& link) { fs::create_symlink(save, link); }},
  };
  for (const auto& [kind, link] : links) {
    SCOPED_TRACE(kind);
    const fs::path other = test::TempFolder() / kind;
    fs::create_directories(other);
    link(first / "save.db", other / "save.db");
    EXPECT_THAT([&] { store::Open(other); }, testing::ThrowsMessage<Error>(HasSubstr("Another copy")));
  }

  store::SetInt("money", 2);
  Reopen(first);
  EXPECT_EQ(store::GetInt("money"), 2);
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
