/*
 * Runs the shop's billboard against a test web server: promoted pictures are downloaded at the
 * start, shown in turns, and reported when shown or clicked. The last test covers the offer that
 * stops interstitials. Promotions have to be queued with Promote before StartAndDownload, which
 * returns once every download has ended.
 */
#include <fstream>

#include "engine/net/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/GameTool.h"
#include "liveops/ads/AdPanelItem.h"
#include "liveops/ads/GamePushCtrl.h"
#include "playtest/player/Controls.h"
#include "playtest/player/Popups.h"
#include "playtest/player/Run.h"
#include "playtest/player/Saves.h"
#include "playtest/player/Touch.h"
#include "playtest/player/Walking.h"
#include "support/Fixtures.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"
#include "support/WebServer.h"

namespace {

using namespace engine;
using namespace playtest;
using testing::ElementsAre;

class Promotions : public testing::Test {
 protected:
  // The pictures are told apart by their width.
  static std::string Png(int width) {
    const auto file = test::TempFolder() / "picture.png";
    Bitmap(width, 9).SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
  }

  void Promote(std::string type, std::string package, std::string address) {
    channel.crossPromotions.push_back({.type = type, .package = package, .pic = address});
  }
  void StartAndDownload() {
    StartGame({.dataFolder = test::TempFolder()}, PrepareFreePlay);
    // A failed picture logs its end as well, so the count reaches the number of promotions even
    // then. With no promotions it is 0 from the beginning.
    ASSERT_TRUE(test::RunUntilAnswered(
        [&] { return Logged("互推图片已经下载结束了") == std::ssize(channel.crossPromotions); }));
    AnswerPopupsAsTheyCome();
  }
  static int64_t Logged(std::string_view words) {
    return std::ranges::count_if(test::LoggedLines(), [&](const auto& line) { return line.find(words) != line.npos; });
  }

  static SceneObject& Billboard() { return *SceneObject::FindByName("广告牌"); }
  static int ShownWidth() {
    const auto picture =
        FindShown("icon", Billboard()) ? FindShown("icon", Billboard()) : FindShown("game_show", Billboard());
    return picture ? static_cast<int>(picture->GetComponent<Image>()->GetSprite()->Size().x) : 0;
  }
  std::vector<std::string> Reports(std::string_view action) const {
    std::vector<std::string> packages;
    const std::string start = fmt::format("CrossAction {} ", action);
    // Takes a single letter after the action, so the packages in these tests need names of one
    // letter.
    for (const std::string& call : channel.calls) {
      if (call.starts_with(start) && call.ends_with(" in_game_ad_panel"))
        packages.push_back(call.substr(start.size(), 1));
    }
    return packages;
  }

  test::RecordingChannel& channel = test::RecordingChannel::Install();
  test::WebServer server;
};

TEST_F(Promotions, EachHasItsFiveSecondsAndABadPictureOnlyTakesUpItsTurn) {
  Promote("icon", "i", server.Serve("/i", {Png(9)}));
  Promote("inters_landscape", "a", server.Serve("/a", {Png(16)}));
  Promote("inters_landscape", "x", server.Serve("/x", {"<html>"}));
  Promote("inters_landscape", "b", server.Serve("/b", {Png(17)}));
  // Png has written this file, so it exists, and the failure comes from the kind of address and
  // not from a missing file.
  Promote("icon", "y", "file://" + (test::TempFolder() / "picture.png").string());
  StartAndDownload();
  EXPECT_EQ(Logged("互推图片下载失败"), 2);

  WaitUntil("a pass to begin", [] { return ShownWidth() == 9; });
  WaitUntil("a pass to begin", [] { return ShownWidth() == 16; });
  channel.calls.clear();
  // A pass is a, x, b, i, y and lasts 25 seconds. The half turn puts each look in the middle of a
  // turn: at 7.5 seconds it is x's, where a's 16 still stands, then come 17 for b, 9 for i, 9
  // again through y's turn, and 16 as a returns. Pictures that failed are not reported.
  Wait(2.5f);
  std::vector<int> widths;
  for (int turn = 0; turn < 5; ++turn) {
    Wait(5);
    widths.push_back(ShownWidth());
  }
  EXPECT_THAT(widths, ElementsAre(16, 17, 9, 9, 16));
  EXPECT_THAT(Reports("Show"), ElementsAre("b", "i", "a"));

  Billboard().Destroy();
  Step();
  EXPECT_TRUE(GamePushCtrl::Instance()->OnShowAD2Pic.IsEmpty());
}

// With the engine's longest time shortened to a second; the download itself asks for no limit.
TEST_F(Promotions, APictureServerThatIsSilentOrDribblesIsGivenUpAndTheOthersShow) {
  http::SetLongestSeconds(1);
  Promote("inters_landscape", "s", server.Serve("/s", {.never = true}));
  // This server keeps sending a little, so a limit on silence alone would not end it. Both
  // downloads have to run out of time as a whole.
  Promote("inters_landscape", "d", server.Serve("/d", {.dribble = true}));
  Promote("inters_landscape", "a", server.Serve("/a", {Png(16)}));
  const auto start = std::chrono::steady_clock::now();
  StartAndDownload();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(Logged("互推图片下载失败 Timeout"), 2);
  WaitUntil("the picture that came", [] { return ShownWidth() == 16; });
}

TEST_F(Promotions, ATapAndTheFunctionButtonBothClickTheOneOnShow) {
  Promote("inters_landscape", "a", server.Serve("/a", {Png(16)}));
  StartAndDownload();
  WaitUntil("the first turn", [] { return ShownWidth() == 16; });
  Use(Billboard().GetComponent<AdPanelItem>());
  TapAt(Vec2(Camera::Main()->WorldToScreen(Billboard().Position())));
  EXPECT_THAT(Reports("Click"), ElementsAre("a", "a"));
}

TEST_F(Promotions, WithNoneTheShopsPosterStaysAndTapsReportNothing) {
  StartAndDownload();
  Use(Billboard().GetComponent<AdPanelItem>());
  // Longer than a turn of five seconds, so a show would have been reported by now.
  Wait(6);
  EXPECT_EQ(ShownWidth(), 0);
  EXPECT_THAT(channel.calls, testing::Each(testing::Not(testing::StartsWith("CrossAction"))));
}

TEST_F(Promotions, TheFourthInterstitialBringsTheOfferAndOnlyAWatchedVideoStopsThem) {
  channel.hasInterstitial = true;
  StartAndDownload();
  AnswerPopups();
  const auto interstitial = [] { GameTool::SdkInter("test", E_ADPos::关闭活动); };
  for (int shown = 0; shown < 4; ++shown) {
    ASSERT_FALSE(ShownScreen(E_UiId::TempRemoveAD)) << shown;
    interstitial();
  }

  // The fourth interstitial has brought the offer. A video left early changes nothing, so the
  // fifth still shows; after a watched one the sixth does not, which makes 5 in all.
  channel.video = test::RecordingChannel::Video::Abandoned;
  Tap("观看.btn");
  interstitial();
  channel.video = test::RecordingChannel::Video::Watched;
  Tap("观看.btn");
  EXPECT_FALSE(ShownScreen(E_UiId::TempRemoveAD));
  interstitial();
  EXPECT_EQ(std::ranges::count(channel.calls, "ShowInters test"), 5);
}

}  // namespace
