#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// What a routine can co_await, besides another Routine and anything with `bool IsDone()` (a started routine, a tween,
// a scene load). All but EndOfFrame last at least until the next frame.
struct RoutineWait {
  bool atEndOfFrame = false;
  double gameTime = 0;
  std::function<bool()> condition;
};

inline RoutineWait NextFrame() { return {}; }
inline RoutineWait EndOfFrame() { return {.atEndOfFrame = true}; }
RoutineWait Seconds(double seconds);
inline RoutineWait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }
inline RoutineWait While(std::function<bool()> condition) { return Until(std::not_fn(std::move(condition))); }

// A function that runs over several frames. It does nothing until a component starts it or another routine awaits it;
// an error in an awaited routine is thrown at the co_await.
//
// A routine never outlives what it works on: when its own object (`this`), or a component or scene object that it
// took by reference, is destroyed, it ends at its current wait, whoever hosts it. Take every other argument by value,
// and never make a routine of a lambda that captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    template <class... Arguments>
    explicit promise_type(Arguments&... arguments) {
      (Watch(arguments), ...);
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Suspension : std::suspend_always {
      promise_type& promise;
      void await_resume() const {
        if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
      }
    };
    Suspension await_transform(RoutineWait next) {
      wait = std::move(next);
      return {{}, *this};
    }
    Suspension await_transform(Routine routine) {
      nested = std::exchange(routine.coroutine, nullptr);
      return {{}, *this};
    }
    template <class Task>
      requires requires(Task task) { task.IsDone(); }
    Suspension await_transform(Task task) {
      return await_transform(Until([task] { return task.IsDone(); }));
    }

    template <class Argument>
    void Watch(Argument& argument) {
      if constexpr (std::is_convertible_v<Argument*, const Tracked*>) subjects.push_back(TicketOf(&argument));
    }

    RoutineWait wait;
    std::coroutine_handle<promise_type> nested;  // Handed to the scheduler, which runs it.
    std::exception_ptr error;
    std::vector<Ticket> subjects;
  };

  explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}
  Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine) coroutine.destroy();
  }

 private:
  friend class RoutineRun;

  std::coroutine_handle<promise_type> coroutine;
};

class RoutineRun;

// A started routine. An empty handle reads as done.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

  // A routine that stops itself runs on to its next wait.
  void Stop() const;
  bool IsDone() const;
  bool IsRunning() const { return !IsDone(); }

 private:
  std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
