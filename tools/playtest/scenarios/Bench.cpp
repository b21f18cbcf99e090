// Measures the late shop by the real clock. The figures belong to the machine as much as to the game, so none of them
// makes the run fail.

#include <sys/resource.h>

#include <chrono>

#include "engine/Frame.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameStatistics.h"
#include "npc/NpcManager.h"
#include "playtest/player/Controls.h"
#include "playtest/player/LateShop.h"
#include "playtest/player/Looking.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Stocking.h"
#include "playtest/player/Walking.h"
#include "playtest/scenarios/Scenario.h"
#include "shopfloor/building/ActiveMark.h"
#include "shopfloor/racks/RackManager.h"

namespace playtest {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

// The timings begin only once this many customers are in the shop at the same time.
constexpr int customers = 12;
constexpr int leastGoods = 2000;
constexpr int tenthOfLayer = 1;

float SecondsSince(Clock::time_point start) { return std::chrono::duration<float>(Clock::now() - start).count(); }

double Rounded(double figure) { return std::round(figure * 1000) / 1000; }

// How long each of a number of frames took.
class Timings {
 public:
  // Sorts the times once all frames have run, so their order of happening is lost. There must be
  // at least one frame, because Percentile reads an element by index.
  Timings(int frames, const std::function<void()>& frame) {
    for (int i = 0; i < frames; ++i) {
      const Clock::time_point start = Clock::now();
      frame();
      milliseconds.push_back(SecondsSince(start) * 1000);
    }
    std::ranges::sort(milliseconds);
  }

  // Picks a frame that was really measured, with the division rounding down: of 300 frames, 50
  // gives index 149 (299 * 50 / 100) and 99 gives index 296.
  double Percentile(size_t percent) const { return milliseconds[(milliseconds.size() - 1) * percent / 100]; }

 private:
  std::vector<float> milliseconds;
};

void Draw() {
  Window& window = OffscreenWindow(platform::ScreenSize());
  DrawFrame();
  window.Present();
}

// The peak since this process began, not the use at the moment, so it is read after all the
// timings. Child processes are not counted. Linux gives the figure in kilobytes.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void StandAt(const AisleEnd& end) {
  WalkTo(end.spot);
  Face(end.yaw, 8);
}

// Gives an index into LateShopAisleEnds(), the earlier one when two views tie. Each view has to be
// drawn before its triangles are read. The shot takes its number from the list before it grows, so
// the first is aisle 0.
size_t FullestView() {
  std::vector<int> triangles;
  for (const AisleEnd& end : LateShopAisleEnds()) {
    StandAt(end);
    Draw();
    Shot(fmt::format("bench-aisle{}", triangles.size()));
    triangles.push_back(FrameStatistics::Latest().triangles);
  }
  return std::ranges::max_element(triangles) - triangles.begin();
}

void StartLateShop(const RunSettings& settings, int mostGoodsOnLayer) {
  StartGame(settings, [=] { PrepareLateShop(mostGoodsOnLayer); });
  AnswerPopupsAsTheyCome();
  WaitForBoxes();
}

// Using the sign walks the player over to it, so the place to watch from can only be taken up
// afterwards.
void OpenAndWatchFrom(const AisleEnd& end) {
  Use(SceneObject::FindByName("开关门标志")->GetComponent<ActiveMark>());
  StandAt(end);
  WaitUntil(
      "the shop to fill", [] { return std::ssize(NpcManager::instance->Customers()) >= customers; }, 100);
}

Timings TimeSimulation(const Options& options) {
  return {FramesIn(static_cast<float>(options.seconds)), [] { Step(); }};
}

// The same shop and the same day, but for the number of goods.
JsonValue MedianWithFewGoods(Options options) {
  // A folder of its own keeps this save apart from the full shop's. The options are a copy, so the
  // caller's folder stays as it was.
  options.run.dataFolder /= "few-goods";
  StartLateShop(options.run, tenthOfLayer);
  OpenAndWatchFrom(LateShopAisleEnds().front());
  return TimeSimulation(options).Percentile(50);
}

// From the launch to the first picture of the shop, with the frames as long as they really are.
JsonValue SecondsToStart(RunSettings settings) {
  settings.dataFolder /= "start";
  // Makes the save beforehand, so that the timed launch below loads a finished shop and the cost
  // of preparing it is not counted.
  InOwnProcess([&] {
    Launch(settings, [] { PrepareLateShop(); });
    QuitGame();
    return JsonValue();
  });

  const Clock::time_point launch = Clock::now();
  Launch(settings);
  // Each frame is told how long the one before it took, drawing included; the first is told zero.
  // The frame in which the racks become ready is still drawn before the time is taken.
  for (float frameSeconds = 0; !RackManager::IsReady();) {
    Expect(SecondsSince(launch) < 60, "the game to start within a minute");
    const Clock::time_point start = Clock::now();
    RunFrame(frameSeconds);
    Draw();
    frameSeconds = SecondsSince(start);
  }
  return SecondsSince(launch);
}

void Bench(const Options& options, JsonObject& report) {
  report["start_s"] = Rounded(InOwnProcess([&] { return SecondsToStart(options.run); }).AsNumber());
  const double withFewGoods = InOwnProcess([&] { return MedianWithFewGoods(options); }).AsNumber();

  StartLateShop(options.run, INT_MAX);
  // The fullest view is chosen before the sign is used, so the aisles are compared before this run
  // opens the shop.
  OpenAndWatchFrom(LateShopAisleEnds()[FullestView()]);
  report["goods"] = RackManager::Instance()->AllGoodsCount();
  Expect(RackManager::Instance()->AllGoodsCount() >= leastGoods, "full racks");

  const Timings simulation = TimeSimulation(options);
  report["sim_ms_p50"] = Rounded(simulation.Percentile(50));
  report["sim_ms_p99"] = Rounded(simulation.Percentile(99));
  // How many times longer the median step takes with full racks: 3 ms against 2 ms gives 1.5, and
  // 1 means that the goods cost nothing.
  report["sim_growth"] = Rounded(simulation.Percentile(50) / withFewGoods);

  Draw();
  Shot("bench");
  // The two maxima are kept separately and may come from different frames.
  FrameStatistics most;
  const Timings whole(FramesIn(static_cast<float>(options.seconds)), [&] {
    Step();
    Draw();
    most.drawCalls = std::max(most.drawCalls, FrameStatistics::Latest().drawCalls);
    most.triangles = std::max(most.triangles, FrameStatistics::Latest().triangles);
  });
  report["frame_ms_p50"] = Rounded(whole.Percentile(50));
  report["frame_ms_p99"] = Rounded(whole.Percentile(99));
  report["draw_calls"] = most.drawCalls;
  report["triangles"] = most.triangles;
  report["rss_mb"] = std::round(PeakMegabytes());
  QuitGame();
}

PLAYTEST_SCENARIO("bench", Bench);

}  // namespace
}  // namespace playtest
