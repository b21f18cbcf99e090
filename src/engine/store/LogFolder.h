#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine::store {

// Folds a save's log back into the file on a thread and a connection of its own. A fold waits for the disk twice, often
// for longer than a frame lasts, while a commit only appends to the log and never waits for the disk; so the folds are
// done here, off the frames. The log can be folded while it grows, so a commit does not wait for this thread either.
class LogFolder {
 public:
  explicit LogFolder(std::filesystem::path file);
  LogFolder(const LogFolder&) = delete;
  ~LogFolder();

  // Starts a fold, unless one is under way.
  void Ask();
  // While the lock is held, the thread does not fold: for a fold of the caller's own, or to close the file.
  std::unique_lock<std::mutex> HoldOff() { return std::unique_lock(folding); }

 private:
  void Run();

  std::filesystem::path file;
  std::mutex folding;
  std::mutex asking;
  std::condition_variable asked;
  bool wanted = false;
  bool ending = false;
  std::thread thread;  // Last, so that it starts when the rest is ready.
};

}  // namespace engine::store
