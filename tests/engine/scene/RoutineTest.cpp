/*
 * Checks when routines resume and what ends them. The coroutines of Host count in a global, and a
 * test starts one, runs some frames and compares the count.
 */
#include "engine/core/Time.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

namespace {

using namespace engine;
using namespace test;

// The expected counts start from zero and nothing sets this back, so tests that read it each need
// a process of their own.
int ticks = 0;

struct Host : Component {
  Routine Tick() {
    // Counts at once when started and then once a frame, without an end of its own.
    for (;; co_await NextFrame()) ++ticks;
  }
  Routine StopMyself() {
    StopAllRoutines();
    ++ticks;
    co_await NextFrame();
    ++ticks;
  }
  Routine Fail() {
    // Suspends first, so the error arises on resuming and not inside the call that started the
    // routine.
    co_await Seconds(0);
    throw Error("inner");
  }
  Routine Catch() {
    try {
      co_await Fail();
    } catch (const Error&) {
      ++ticks;
    }
    // Nothing catches this second error, so it leaves the routine and the count after it is never
    // reached.
    co_await Fail();
    ++ticks;
  }
  void Ring() { ++rings; }

  int rings = 0;
};

Host& NewHost() { return SceneObject::Create("host").AddComponent<Host>(); }

Routine NoteFrames(std::vector<int64_t>* frames) {
  co_await Until([] { return true; });
  frames->push_back(time::FrameCount());
  co_await EndOfFrame();
  frames->push_back(time::FrameCount());
  co_await Seconds(0.49);
  frames->push_back(time::FrameCount());
}

TEST(Routine, EachWaitTakesItsTime) {
  std::vector<int64_t> frames;
  const RoutineHandle handle = NewHost().StartRoutine(NoteFrames(&frames));
  ASSERT_TRUE(RunUntil([&] { return handle.IsDone(); }));
  // The end of a frame still belongs to that frame. At sixty frames a second 0.49 seconds are 29.4
  // frames, rounded up to 30.
  EXPECT_THAT(frames, testing::ElementsAre(1, 1, 31));
}

TEST(Routine, DeactivationEndsRoutinesButNotDelayedCalls) {
  Host& host = NewHost();
  host.StartRoutine(host.Tick());
  host.CallRepeatedly("Ring", 0.5, 1, &Host::Ring);
  // Disabling the component alone leaves the routine running, hence the second tick.
  host.SetEnabled(false);
  RunFrames();
  EXPECT_EQ(ticks, 2);

  host.Object().SetActive(false);
  RunSeconds(2);
  host.Object().SetActive(true);
  host.CancelCalls("Ring");
  RunSeconds(2);
  EXPECT_EQ(ticks, 2);
  // Rings fall at 0.5 and 1.5 seconds, both while the object is inactive.
  EXPECT_EQ(host.rings, 2);
}

TEST(Routine, EndsWithItsOwnObjectOnAnotherHost) {
  Host& subject = NewHost();
  // The routine runs on one host but belongs to another, whose end must stop it.
  const RoutineHandle handle = NewHost().StartRoutine(subject.Tick());
  subject.CallLater("Late", 1, [] { ticks = -1; });
  subject.Destroy();
  RunSeconds(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_TRUE(handle.IsDone());
}

TEST(Routine, StoppedFromInsideRunsOnToItsNextWait) {
  Host& host = NewHost();
  host.StartRoutine(host.StopMyself());
  RunFrames(3);
  EXPECT_EQ(ticks, 1);
}

TEST(Routine, ANestedErrorReachesTheAwaiterAndThenTheLog) {
  Host& host = NewHost();
  host.StartRoutine(host.Catch());
  RunFrames(5);
  EXPECT_EQ(ticks, 1);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("inner"));
}

}  // namespace
