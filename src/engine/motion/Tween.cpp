/*
 * Keeps the list of tweens and moves them forward with each Advance. The list owns each run and a
 * Tween handle only points to it weakly, so the chained setters reach a run while it is listed and
 * do nothing afterwards. A run turns its elapsed time into a leg and a fraction, and Show eases
 * these and hands them to the step. Ending merely sets a flag; runs are erased at the end of
 * Advance alone, so callbacks can start, kill or restart tweens in the middle of a round.
 */
#include "engine/motion/Tween.h"

#include <array>

#include "engine/core/Time.h"

namespace engine {

// The state behind a Tween handle.
class TweenRun {
 public:
  bool IsRunning() const { return !ended && target.IsAlive(); }

  void Advance(float seconds) {
    elapsed += seconds;
    if (elapsed < delay) return;
    const double played = elapsed - delay;
    if (length <= 0 || (legs != Tween::endlessly && played >= double{length} * legs)) return Finish();

    // With a length of 0.5, 1.2 seconds played is leg 2 at fraction 0.4.
    const auto leg = static_cast<int64_t>(played / length);
    Show(leg, static_cast<float>(played / length - leg));
  }

  void Finish() {
    // Goes through Show so that a run completed during its delay still begins first. With two legs
    // back and forth this is leg 1 at its end, which is the start value again.
    if (legs != Tween::endlessly) Show(legs - 1, 1);
    const bool completed = IsRunning() && legs != Tween::endlessly;
    // Set before the callback, so that a Restart from inside it clears the flag and keeps the run
    // in the list.
    ended = true;
    if (completed) Announce(Tween::Moment::Complete);
  }

  void Restart() {
    ended = false;
    elapsed = 0;
    // The step still holds the start value it read at first, so a restart returns there and does
    // not read anew. Before the first step there is nothing to put back.
    if (step && IsRunning()) step(0);
  }

  // A change so small is not seen. The last stretch of an ease is long, and a player who has to wait it out feels the
  // screen hang.
  bool IsOnItsWay() const {
    constexpr std::array<float, 4> unseen = {0, 2, 0.02f, 0.05f};  // By Look.
    // The look is tested first because `wayToGo` is empty until Changing sets both, and IsRunning
    // comes before the call because it may refer to the target.
    return look != Look::Unseen && legs == 1 && IsRunning() && wayToGo() > unseen.at(static_cast<size_t>(look));
  }

  Ticket target;
  std::string id;
  Look look = Look::Unseen;
  std::function<float()> wayToGo;
  float length = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int legs = 1;
  bool backAndForth = false;
  std::function<tween::Step()> begin;
  std::array<Callback<>, 3> callbacks;  // By moment.
  bool ended = false;

 private:
  void Show(int64_t leg, float fraction) {
    if (!step) {
      // Comes before `begin` reads the start value, so the callback can still change that value.
      // It can also end the run, hence the check after it.
      Announce(Tween::Moment::Start);
      if (!IsRunning()) return;
    }
    const float progress = Progress(ease, backAndForth && leg % 2 == 1 ? 1 - fraction : fraction);
    const bool worked = Guarded([&] {
      if (!step) step = begin();
      step(progress);
    });
    // A step that failed would otherwise be tried again in the next frame.
    if (!worked) ended = true;
    if (IsRunning()) Announce(Tween::Moment::Update);
  }

  void Announce(Tween::Moment moment) const { Guarded(callbacks[static_cast<int>(moment)]); }

  tween::Step step;
  double elapsed = 0;
};

namespace {

// In the order of making. Ended ones stay until the end of the next Advance.
std::vector<std::shared_ptr<TweenRun>> runs;

// For each target, by the slot of its ticket: the last frame in which a tween was on its way there.
struct OnItsWay {
  // Tells the target apart from a later one that is given the same slot.
  uint32_t generation = 0;
  int64_t frame = 0;
};
std::vector<OnItsWay> lastOnItsWay;

void NoteIfOnItsWay(const TweenRun& run) {
  if (!run.IsOnItsWay()) return;
  if (lastOnItsWay.size() <= run.target.slot) lastOnItsWay.resize(run.target.slot + 1);
  lastOnItsWay[run.target.slot] = {run.target.generation, time::FrameCount()};
}

// Leaves out the tweens that `act` itself starts.
void ForEachRunning(auto act) {
  // `act` may add runs and move the vector's storage, so this goes by index. The reference passed
  // on stays good, since each run is allocated on its own.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    if (runs[i]->IsRunning()) act(*runs[i]);
  }
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  // The lock keeps the run alive until the change is done.
  if (const auto state = run.lock()) change(*state);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return With([&](TweenRun& state) { state.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
  return With([&](TweenRun& state) { state.delay = seconds; });
}

Tween Tween::Loop(int times) const {
  return With([&](TweenRun& state) { state.legs = times; });
}

Tween Tween::BackAndForth(int legs) const {
  return Loop(legs).With([](TweenRun& state) { state.backAndForth = true; });
}

Tween Tween::Named(std::string id) const {
  return With([&](TweenRun& state) { state.id = std::move(id); });
}

Tween Tween::Changing(Look look, std::function<float()> wayToGo) const {
  return With([&](TweenRun& state) {
    state.look = look;
    state.wayToGo = std::move(wayToGo);
    // It may be made after this frame's tweens have moved, from where its target was put before it.
    NoteIfOnItsWay(state);
  });
}

Tween Tween::On(Moment moment, Callback<> call) const {
  return With([&](TweenRun& state) { state.callbacks[static_cast<int>(moment)] = std::move(call); });
}

void Tween::Kill() const {
  With([](TweenRun& state) { state.ended = true; });
}

void Tween::Complete() const {
  // An ended run may still be listed, and must not announce its completion twice.
  if (IsRunning()) With(std::mem_fn(&TweenRun::Finish));
}

void Tween::Restart() const { With(std::mem_fn(&TweenRun::Restart)); }

bool Tween::IsDone() const {
  const auto state = run.lock();
  return !state || !state->IsRunning();
}

namespace tween {

Tween Start(Target target, float seconds, std::function<Step()> begin) {
  // Nothing is read or shown yet; that waits for an Advance, which leaves time for the chained
  // calls.
  TweenRun& run = *runs.emplace_back(std::make_shared<TweenRun>());
  run.target = target.ticket;
  run.length = seconds;
  run.begin = std::move(begin);
  return Tween(runs.back());
}

void Kill(Target target) {
  // Plain assignment is enough, as only runs whose flag is still false are visited.
  ForEachRunning([&](TweenRun& run) { run.ended = run.target == target.ticket; });
}

void Kill(std::string_view id) {
  ForEachRunning([&](TweenRun& run) { run.ended = run.id == id; });
}

void Kill(Target target, std::string_view id) {
  ForEachRunning([&](TweenRun& run) { run.ended = run.target == target.ticket && run.id == id; });
}

void Complete(Target target) {
  ForEachRunning([&](TweenRun& run) {
    if (run.target == target.ticket) run.Finish();
  });
}

void Complete(std::string_view id) {
  ForEachRunning([&](TweenRun& run) {
    if (run.id == id) run.Finish();
  });
}

bool IsAnimating(Target target) {
  return std::any_of(runs.begin(), runs.end(),
                     [&](const auto& run) { return run->target == target.ticket && run->IsRunning(); });
}

int64_t LastFrameOnItsWay(Target target) {
  const Ticket ticket = target.ticket;
  if (ticket.slot >= lastOnItsWay.size() || lastOnItsWay[ticket.slot].generation != ticket.generation) return 0;
  return lastOnItsWay[ticket.slot].frame;
}

void Advance(float seconds) {
  ForEachRunning([&](TweenRun& run) {
    run.Advance(seconds);
    // Noted after the move, so a tween that arrives in this frame no longer counts.
    NoteIfOnItsWay(run);
  });
  std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace tween
}  // namespace engine
