#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/store/Store.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

void Reopen() {
  store::Close();
  store::Open(test::TempFolder());
}

void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &limit);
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

TEST(Store, AFullDiskLosesNothingSavedAndIsTriedAgain) {
  store::Open(test::TempFolder());
  store::SetInt("money", 1);
  store::Commit();

  const auto failToSave = [](int money) {
    LimitFileSize(100'000);
    store::SetInt("money", money);
    store::SetString("bulk", std::string(200'000, 'x'));
    test::RunFrames(3);
    EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
  };
  failToSave(2);
  Reopen();
  EXPECT_EQ(store::GetInt("money"), 1);

  failToSave(3);
  LimitFileSize(RLIM_INFINITY);
  Reopen();
  EXPECT_EQ(store::GetInt("money"), 3);
}

TEST(Store, ASecondCopyIsRefused) {
  store::Open(test::TempFolder());
  EXPECT_THAT([] { store::Open(test::TempFolder()); }, testing::ThrowsMessage<Error>(HasSubstr("Another copy")));
}
