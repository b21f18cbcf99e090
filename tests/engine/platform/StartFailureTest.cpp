#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/store/Store.h"
#include "support/Fixtures.h"

using namespace engine;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;

// A folder that someone other than its owner can reach.
fs::path PlayersFolder() {
  chmod(test::TempFolder().c_str(), 0755);
  return test::TempFolder() / "data";
}

// Root may write anywhere, so a case run by root acts as nobody until it ends, and is root again to clean up.
class AsPlayer {
 public:
  AsPlayer() : wasRoot(geteuid() == 0) {
    if (wasRoot && (setegid(nobody) != 0 || seteuid(nobody) != 0)) ADD_FAILURE() << "Cannot stop being root";
  }
  ~AsPlayer() {
    if (wasRoot && (seteuid(0) != 0 || setegid(0) != 0)) ADD_FAILURE() << "Cannot be root again";
  }
  AsPlayer(const AsPlayer&) = delete;
  AsPlayer& operator=(const AsPlayer&) = delete;

 private:
  bool wasRoot;
};

struct Failure {
  const char* name;
  std::function<void(const fs::path&)> prepare;
  const char* words;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.name; }

std::set<fs::path> Contents(const fs::path& folder) {
  std::set<fs::path> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

class StartFailure : public testing::TestWithParam<Failure> {};

// Someone who starts the game from a desktop reads the box, someone at a terminal the line: both must be told the same,
// in that one line alone, and the refused start leaves the data folder as it found it.
TEST_P(StartFailure, IsShownInTheWordsOfStandardErrorAndMakesNothing) {
  const fs::path folder = PlayersFolder();
  fs::create_directories(folder);
  GetParam().prepare(folder);
  const std::set<fs::path> before = Contents(folder);
  const AsPlayer player;

  CommandLine options("The game");
  std::vector<std::string> shown;
  options.ShowFailuresWith([&](const std::string& text) { shown.push_back(text); });
  char program[] = "aisle-one";
  char* arguments[] = {program};
  testing::internal::CaptureStderr();
  const int exitCode = options.Run(1, arguments, [&] {
    RunApplication({.window = {.title = "The game"}, .dataFolder = folder, .firstScene = "Boot"});
    return 0;
  });
  const std::string told = testing::internal::GetCapturedStderr();

  EXPECT_EQ(exitCode, 1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0], HasSubstr(GetParam().words));
  EXPECT_EQ(told, "aisle-one: " + shown[0] + "\n");
  EXPECT_EQ(Contents(folder), before);
}

INSTANTIATE_TEST_SUITE_P(
    , StartFailure,
    testing::Values(Failure{"SecondCopy", [](const fs::path& folder) { store::Open(folder); }, "already running"},
                    Failure{"ReadOnlyFolder", [](const fs::path& folder) { chmod(folder.c_str(), 0555); },
                            "is read-only"},
                    Failure{"ReadOnlySave",
                            [](const fs::path& folder) {
                              chmod(folder.c_str(), 0777);
                              std::ofstream(folder / "save.db");
                              chmod((folder / "save.db").c_str(), 0444);
                            },
                            "is read-only"},
                    Failure{"NoDisplay",
                            [](const fs::path& folder) {
                              chmod(folder.c_str(), 0777);
                              for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
                                unsetenv(variable);
                            },
                            "no display"}),
    [](const auto& failure) { return std::string(failure.param.name); });

// Mistakes in the arguments are made at a terminal, which is where they are told.
TEST(ArgumentMistake, IsNotShown) {
  CommandLine options("The game");
  bool shown = false;
  options.ShowFailuresWith([&](const std::string&) { shown = true; });
  char program[] = "aisle-one";
  char nonsense[] = "--nonsense";
  char* arguments[] = {program, nonsense};
  testing::internal::CaptureStderr();
  EXPECT_EQ(options.Run(2, arguments, [] { return 0; }), 2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("--nonsense"));
  EXPECT_FALSE(shown);
}

}  // namespace
