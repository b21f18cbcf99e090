#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

// One started routine with the routines that it is waiting in, innermost last.
class RoutineRun {
 public:
  RoutineRun(Ticket host, Routine routine) : host(host) { stack.push_back(std::move(routine)); }
  ~RoutineRun() { CutTo(0); }

  bool IsHostedBy(Ticket candidate) const { return host == candidate; }
  bool IsDone() const { return stopped || stack.empty() || !host.IsAlive(); }
  void Stop() { stopped = true; }

  void ResumeIfDue(bool atEndOfFrame) {
    if (IsDone()) return;
    if (!Guarded([&] {
          if (DropOrphans() || IsDue(atEndOfFrame)) Resume();
        })) {
      Stop();
    }
  }

  // Runs to the next real wait. Nested routines are entered and left in this loop, so depth costs no stack.
  void Resume() {
    while (!IsDone()) {
      const auto top = stack.back().coroutine;
      top.resume();
      if (top.promise().nested) {
        stack.emplace_back(std::exchange(top.promise().nested, nullptr));
      } else if (top.done()) {
        Return(top.promise().error);
      } else {
        break;
      }
    }
    waitingSinceFrame = time::FrameCount();
  }

 private:
  bool IsDue(bool atEndOfFrame) const {
    const RoutineWait& wait = stack.back().coroutine.promise().wait;
    if (wait.atEndOfFrame || atEndOfFrame) return wait.atEndOfFrame && atEndOfFrame;
    return time::FrameCount() > waitingSinceFrame && time::Now() >= wait.gameTime &&
           (!wait.condition || wait.condition());
  }

  // Ends the routines whose subject is gone; the one that awaited them goes on.
  bool DropOrphans() {
    for (size_t depth = 0; depth < stack.size(); ++depth) {
      if (std::ranges::all_of(stack[depth].coroutine.promise().subjects, &Ticket::IsAlive)) continue;
      CutTo(depth);
      return true;
    }
    return false;
  }

  void Return(std::exception_ptr error) {
    stack.pop_back();
    if (!error) return;
    if (IsDone()) {
      Guarded([&] { std::rethrow_exception(error); });
    } else {
      stack.back().coroutine.promise().error = error;
    }
  }

  void CutTo(size_t depth) {
    while (stack.size() > depth) stack.pop_back();
  }

  Ticket host;
  std::vector<Routine> stack;
  int64_t waitingSinceFrame = 0;
  bool stopped = false;
};

RoutineWait Seconds(double seconds) { return {.gameTime = time::Now() + seconds}; }

void RoutineHandle::Stop() const {
  if (const auto running = run.lock()) running->Stop();
}

bool RoutineHandle::IsDone() const {
  const auto running = run.lock();
  return !running || running->IsDone();
}

namespace scheduler {
namespace {

struct DelayedCall {
  Ticket owner;  // Cleared when the call is cancelled or spent.
  std::string name;
  double due;
  double interval;
  std::function<void()> call;
};

// Both lists only grow while they are walked, and are swept afterwards.
constinit std::vector<std::shared_ptr<RoutineRun>> runs;
constinit std::vector<DelayedCall> calls;

void ResumeRoutines(bool atEndOfFrame) {
  for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->ResumeIfDue(atEndOfFrame);
  std::erase_if(runs, [](const auto& run) { return run->IsDone(); });
}

void MakeDueCalls() {
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& delayed = calls[i];
    if (!delayed.owner.IsAlive() || delayed.due > time::Now()) continue;
    if (delayed.interval > 0) {
      delayed.due = std::max(delayed.due + delayed.interval, time::Now());
    } else {
      delayed.owner = {};
    }
    Guarded(std::function(delayed.call));  // A copy: the call may add others and so move this one.
  }
  std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.owner.IsAlive(); });
}

}  // namespace

RoutineHandle Start(Ticket host, Routine routine) {
  const auto run = runs.emplace_back(std::make_shared<RoutineRun>(host, std::move(routine)));
  run->Resume();
  return RoutineHandle(run);
}

void StopRoutines(Ticket host) {
  for (const auto& run : runs) {
    if (run->IsHostedBy(host)) run->Stop();
  }
}

void AddCall(Ticket owner, std::string name, double delay, double interval, std::function<void()> call) {
  calls.push_back({owner, std::move(name), time::Now() + delay, interval, std::move(call)});
}

void CancelCalls(Ticket owner, std::optional<std::string_view> name) {
  for (DelayedCall& delayed : calls) {
    if (delayed.owner == owner && (!name || delayed.name == *name)) delayed.owner = {};
  }
}

void RunDue() {
  ResumeRoutines(false);
  MakeDueCalls();
}

void RunEndOfFrame() { ResumeRoutines(true); }

}  // namespace scheduler
}  // namespace engine
