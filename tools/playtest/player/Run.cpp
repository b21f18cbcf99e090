/*
 * Drives one run of the game: launches it from the settings, advances it frame by frame, waits on
 * conditions and turns unmet ones into a Failure. Waiting goes through Step, which is where sound
 * is captured and the frame watches are called. The settings, logged errors and watches are shared
 * by the whole process. InOwnProcess therefore forks a child for a run and brings its answer,
 * failure and retries back through a pipe as JSON.
 */
#include "playtest/player/Run.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Frame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "npc/NpcManager.h"
#include "playtest/player/Listening.h"
#include "playtest/player/Retries.h"

namespace playtest {
namespace {

using namespace engine;

RunSettings current;
std::vector<std::string> errors;
// Points into living FrameWatch objects, which can't be copied, so the addresses hold. A watch
// must not make or destroy another while Step walks this list.
std::vector<const std::function<void()>*> watches;

// Ends only when every write end of the pipe is closed.
std::string ReadToEnd(int descriptor) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  return text;
}

FailureKind KindNamed(std::string_view name) {
  for (const FailureKind kind :
       {FailureKind::Player, FailureKind::GameError, FailureKind::WrongAmount, FailureKind::Stuck}) {
    if (NameOf(kind) == name) return kind;
  }
  return FailureKind::Player;
}

// Runs in the child and never returns. A failure is still reported with exit status 0, so the
// parent can take any other status for a crash. Logged errors count only when the run itself did
// not throw.
[[noreturn]] void PlayAndReport(const std::function<JsonValue()>& run, int descriptor) {
  JsonObject report;
  const auto fail = [&](std::string_view what, FailureKind kind) {
    report["failure"] = what;
    report["failure_kind"] = NameOf(kind);
  };
  try {
    report["answer"] = run();
    if (!errors.empty()) fail("logged: " + errors.front(), FailureKind::GameError);
  } catch (const Failure& failure) {
    fail(failure.what(), failure.Kind());
  } catch (const std::exception& error) {
    fail(error.what(), FailureKind::GameError);
  }
  report["retries"] = RetriesReport();
  dprintf(descriptor, "%s", JsonValue(report).ToJson().c_str());
  // _exit does not flush the stdio buffers, so this must come first.
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

std::string_view NameOf(FailureKind kind) {
  switch (kind) {
    case FailureKind::Player: return "player";
    case FailureKind::GameError: return "game_error";
    case FailureKind::WrongAmount: return "game_wrong_amount";
    case FailureKind::Stuck: return "game_stuck";
  }
  return "player";
}

void Launch(const RunSettings& settings, const std::function<void()>& prepareSave) {
  current = settings;
  // Listens before StartUp, so that errors logged while starting are kept too.
  log::Written().Add([](const LogEntry& entry) {
    if (entry.IsFailure()) errors.push_back(WithoutRichText(entry.text));
  });
  random::Seed(settings.seed);
  wallclock::Simulate(settings.now);
  platform::SetScreenSize(settings.screenSize);
  StartUp(settings.dataFolder);
  if (!settings.soundFile.empty()) listening::Start(settings.soundFile);
  // Needs the started game, and must precede the scene load for the scene to find what it wrote.
  if (prepareSave) prepareSave();
  scenes::Load(settings.firstScene);
}

void StartGame(const RunSettings& settings, const std::function<void()>& prepareSave) {
  Launch(settings, prepareSave);
  WaitUntil("the game scene", [] {
    const std::string& scene = scenes::ActiveName();
    return !scene.empty() && scene != "Boot" && scene != "Loading";
  });
  // Until the saved customers are back, an empty shop at night would seem to be done with its day. A scene made for a
  // test may have no people.
  WaitUntil("the shop's people to be back",
            [] { return !NpcManager::instance || NpcManager::instance->HasRestoredPeople(); });
  Step();
}

void QuitGame() {
  if (!current.soundFile.empty()) listening::Report();  // While the clips are still loaded.
  ShutDown();
}

void Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    RunFrame(current.frameSeconds);
    listening::Capture(current.frameSeconds);
    for (const auto* watch : watches) (*watch)();
  }
}

// The parameter hides the member and has been moved from, hence `this->watch` for the address to
// register.
FrameWatch::FrameWatch(std::function<void()> watch) : watch(std::move(watch)) { watches.push_back(&this->watch); }

FrameWatch::~FrameWatch() { std::erase(watches, &watch); }

// At 30 frames a second, 0.1 s gives 3 frames and 0.01 s gives 1.
int FramesIn(float seconds) { return std::max(1, RoundToInt(seconds / current.frameSeconds)); }

bool WaitFor(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is tested before the deadline, so one that already holds succeeds even with no
  // time allowed, and without running a frame.
  for (const double deadline = time::RealNow() + mostSeconds; !condition(); Step()) {
    if (time::RealNow() >= deadline) return false;
  }
  return true;
}

void WaitUntil(std::string_view what, const std::function<bool()>& condition, float mostSeconds, FailureKind kind) {
  if (WaitFor(condition, mostSeconds)) return;
  // Taken before the throw, while the scene still shows what went wrong.
  Shot("failure");
  throw Failure(fmt::format("Waited {} s in vain for {}", mostSeconds, what), kind);
}

void Expect(bool holds, std::string_view what, FailureKind kind) {
  if (holds) return;
  Shot("failure");
  throw Failure(fmt::format("Expected {}", what), kind);
}

void Shot(std::string_view name) {
  if (!current.shotsFolder.empty()) TakeScreenshot().SavePng(current.shotsFolder / fmt::format("{}.png", name));
}

const std::vector<std::string>& LoggedErrors() { return errors; }
void ForgetLoggedErrors() { errors.clear(); }

JsonValue InOwnProcess(const std::function<JsonValue()>& run) {
  if (time::FrameCount() > 0) throw Failure("This process has already run the game");
  int ends[2];
  // Text left in the buffers would be copied by the fork and written twice.
  std::fflush(nullptr);
  const pid_t child = pipe(ends) == 0 ? fork() : -1;
  if (child < 0) throw Failure("Cannot start another process");
  if (child == 0) {
    ForgetRetries();
    PlayAndReport(run, ends[1]);
  }

  // With this end open, the read below would never see the end of the pipe.
  close(ends[1]);
  // Read before waiting for the child: a report larger than the pipe holds would block its write,
  // and neither process would go on.
  const std::string text = ReadToEnd(ends[0]);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // An empty text covers a child that ended with status 0 before it could report.
  if (status != 0 || text.empty()) {
    throw Failure(fmt::format("The game crashed (wait status {})", status), FailureKind::GameError);
  }

  const JsonValue report = JsonValue::Parse(text);
  // Added before the failure is thrown, so that a failed run's retries count as well.
  AddRetries(report["retries"]);
  if (!report["failure"].IsNull())
    throw Failure(report["failure"].AsText(), KindNamed(report["failure_kind"].AsText()));
  return report["answer"];
}

}  // namespace playtest
