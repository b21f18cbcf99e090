#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/text/JsonValue.h"

// One run of the real game on a simulated clock, with no window. The game is process-wide, so a process holds one run.
namespace playtest {

// Whose fault a failure is, as the closing report names it.
enum class FailureKind {
  Player,       // The player could not do what a person would have done.
  GameError,    // The game logged an error or threw.
  WrongAmount,  // The game counted, paid or charged what it should not have.
  Stuck,        // The game came to a state that no person could leave, or refused what a sound game never refuses.
};
std::string_view NameOf(FailureKind kind);

// The game did not do what the player expected of it.
class Failure : public engine::Error {
 public:
  explicit Failure(const std::string& message, FailureKind kind = FailureKind::Player) : Error(message), kind(kind) {}

  FailureKind Kind() const { return kind; }

 private:
  FailureKind kind;
};

struct RunSettings {
  std::filesystem::path dataFolder;
  int64_t seed = 1;
  int64_t now = 1'767'261'600;        // Unix seconds: 10:00 on 1 January 2026. The time zone is UTC.
  std::filesystem::path shotsFolder;  // With none, nothing is drawn.
  std::filesystem::path soundFile;    // With none, nothing is heard.
  glm::ivec2 screenSize{1280, 720};
  float frameSeconds = 1.0f / 30;
  std::string firstScene = "Boot";
};

// Opens the save, lets `prepareSave` write to it as an earlier run might have, and asks for the first scene.
void Launch(const RunSettings& settings, const std::function<void()>& prepareSave = {});
// Launches, and waits until the loading is over, the game scene has brought back the people of the save, and it has
// run a frame since.
void StartGame(const RunSettings& settings, const std::function<void()>& prepareSave = {});
// As closing the window does.
void QuitGame();

void Step(int frames = 1);
// Calls `watch` after every frame, from its making until it goes out of scope, to keep a figure of the run.
class FrameWatch {
 public:
  explicit FrameWatch(std::function<void()> watch);
  ~FrameWatch();
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;

 private:
  std::function<void()> watch;
};
// At least one.
int FramesIn(float seconds);
inline void Wait(float seconds) { Step(FramesIn(seconds)); }
// Throws a Failure that names `what` when the time runs out.
void WaitUntil(std::string_view what, const std::function<bool()>& condition, float mostSeconds = 30,
               FailureKind kind = FailureKind::Player);
// False when the time runs out.
bool WaitFor(const std::function<bool()>& condition, float mostSeconds);
void Expect(bool holds, std::string_view what, FailureKind kind = FailureKind::Player);

// Writes NAME.png when the run takes pictures.
void Shot(std::string_view name);

// The errors and exceptions logged since the launch.
const std::vector<std::string>& LoggedErrors();
void ForgetLoggedErrors();

// Plays `run` in a process of its own, which is how a later run comes to find its save. Call it before this process
// has launched the game. Answers what `run` answered; its failure, crash or logged errors are thrown here. `run` may
// end without QuitGame, which to the save is the same as being killed. Its retries are added to this process's.
engine::JsonValue InOwnProcess(const std::function<engine::JsonValue()>& run);

}  // namespace playtest
