/*
 * Starts the tests with log watching on and a fixed random seed, and holds each process to one
 * case.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/Random.h"
#include "support/LogWatch.h"

namespace {

class CaseRules : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& run) override {
    // The count is taken after filtering.
    if (run.test_to_run_count() <= 1) return;
    std::fputs("Each case needs a process of its own: run them through scripts/test -R NAME.\n", stderr);
    std::exit(2);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // Whatever the case left untaken becomes its failure.
    for (const std::string& error : test::TakeErrors()) ADD_FAILURE() << "Logged and not expected: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  // GoogleTest owns the listener from here on.
  testing::UnitTest::GetInstance()->listeners().Append(new CaseRules);
  test::WatchLog();
  engine::random::Seed(1);
  return RUN_ALL_TESTS();
}
