// From Java to the game: logins, advertisements, the remote configuration and saved games.

#include "java/GoogleChannel.h"
#include "sdk/ads/VemloADListener.h"

namespace {

using namespace Vemlo;
using namespace testing;
using namespace test;
using javaSide::Send;
using javaSide::SendAdEvents;
using Texts = std::vector<std::string>;

TEST_F(GoogleChannel, OneLoginAnswerServesBothLoginsOnceAndItsTokenIsNeverLogged) {
  // Each row gives what the Google login hears, then what the plain login hears. The plain one
  // accepts any JSON object, even an empty one, and fails on anything else. The Google one also
  // wants a real user id: "test" and "null" are refused. A numeric id is read as text, and a null
  // name is replaced by the id, hence "42 42".
  const std::pair<const char*, Texts> cases[] = {
      {R"({"userId":"u1","username":"店长🛒","token":"s3cret"})", {"google u1 店长🛒", "in"}},
      {R"({"userId":42,"username":null,"token":"s3cret"})", {"google 42 42", "in"}},
      {R"({"userId":"test"})", {"no google", "in"}},
      {R"({"userId":"null"})", {"no google", "in"}},
      {"{}", {"no google", "in"}},
      {"", {"no google", "out"}},
      {R"({"token":"s3cret")", {"no google", "out"}},
      {R"(["s3cret"])", {"no google", "out"}},
  };
  for (const auto& [message, expected] : cases) {
    SCOPED_TRACE(message);
    sdk.LoginGoogle(Note("google"), Note("no google"));
    sdk.Login(Note("in"), Note("out"));
    // Both logins call Java for themselves, although a single answer will settle them both.
    EXPECT_THAT(javaSide::TakeCalls(),
                ElementsAre(HasSubstr("vemlo_sdk_login"), "login()", HasSubstr("vemlo_sdk_login"), "login()"));

    Send("OnLoginSuc", message);
    const Texts succeeded{"vemlo_sdk_on_login_result", "vemlo_sdk_on_login_success", "vemlo_sdk_on_login_done"};
    const Texts failed{"vemlo_sdk_on_login_result", "vemlo_sdk_on_login_error"};
    // The events are taken before the message is repeated, so they belong to the first delivery.
    // Two waiting logins still produce one set of result events.
    EXPECT_EQ(javaSide::TakeEvents(), expected.back() == "in" ? succeeded : failed);
    // A repeated answer must find nobody waiting. If the callbacks were kept, every expected text
    // would be heard twice.
    Send("OnLoginSuc", message);
    EXPECT_EQ(TakeHeard(), expected);
    // Clears what the repeated message left behind, since the next row compares its calls exactly.
    javaSide::TakeCalls();
  }
  // The size counts UTF-8 bytes of the first row's message: the name alone takes 3 + 3 + 4 = 10 of
  // the 56. Id and name are masked along with the token.
  EXPECT_THAT(LoggedLines(),
              Contains(EndsWith(R"(OnLoginSuc (56 bytes) {"userId":"***","username":"***","token":"***"})")));
  // This covers the broken messages too. A text that cannot be parsed has no members to mask, so
  // none of it may be quoted.
  EXPECT_THAT(LoggedLines(), Each(Not(HasSubstr("s3cret"))));
}

// Each line that carries something of the player's or of a server's: a token in a query, in a head, in a member of a
// short body, or all of a short bare body.
TEST_F(GoogleChannel, MasksEverySecretInItsLog) {
  sdk.HttpGet("http://127.0.0.1:9/shop?token=s3cret&page=2", {}, {}, {{"Authorization", "s3cret"}});
  Send("OnAdResult", R"({"eventType":"onAdClick","adType":"banner","adId":"https://ads.example/c?sig=s3cret"})");
  sdk.Track("shop", {{"session_token", "s3cret"}, {"day", 3}}, EventLevel::Level_0);
  javaSide::Answer("getDeviceInfo", R"({"gaid":"s3cret","gameCode":31})");
  sdk.GetDeviceInfo();
  sdk.SaveSnapshot("s3cret", {}, {});
  // The data is itself JSON inside a JSON text. It is unpacked before masking, and its 22 bytes
  // are counted without the escaping backslashes.
  Send("OnSnapshotResult", R"({"type":"login","code":"2001","data":"{\"player_id\":\"s3cret\"}"})");
  Send("OnSnapshotResult", R"({"type":"load","code":"8000","data":"s3cret"})");
  sdk.StartSnapshot({}, {});
  sdk.RequestAssetDelivery("base", {});
  // This data looks like a list of members but is not JSON, so nothing in it can be masked one by
  // one and the log gives only its size.
  Send("OnPadResult", R"({"code":"2","data":"{packName=base, accessKey=s3cret}"})");
  // The device's own id counts as a secret as well. Were it empty, it would be found in every line
  // and fail the check below.
  const std::string deviceId = sdk.GetDeviceUniqueID();

  const auto& lines = LoggedLines();
  EXPECT_THAT(lines, Each(Not(AnyOf(HasSubstr("s3cret"), HasSubstr(deviceId)))));
  // Every value of the query is hidden, the harmless page number included, and headers are listed
  // by name alone.
  EXPECT_THAT(lines, Contains(HasSubstr(R"(http://127.0.0.1:9/shop?token=***&page=*** header:["Authorization"])")));
  EXPECT_THAT(lines, Contains(EndsWith("scene:https://ads.example/c?sig=***")));
  // Masking goes by the member's name: session_token is hidden, while the day stays readable.
  EXPECT_THAT(lines, Contains(HasSubstr(R"(items:{"session_token":"***","day":3})")));
  EXPECT_THAT(lines, Contains(EndsWith(R"(GetDeviceInfo (31 bytes) {"gaid":"***","gameCode":31})")));
  EXPECT_THAT(lines, Contains(EndsWith("SaveSnapshot (6 bytes)")));
  EXPECT_THAT(lines, Contains(EndsWith(R"(code:2001,data:(22 bytes) {"player_id":"***"})")));
  EXPECT_THAT(lines, Contains(EndsWith("code:8000,data:(6 bytes)")));
  EXPECT_THAT(lines, Contains(EndsWith("code=2, data=(33 bytes)")));
}

TEST_F(GoogleChannel, ARewardedAdvertisementPaysOnceAndOnlyForARewardBeforeItsClose) {
  // The close decides. A reward seen before it pays once, however often it is repeated, and one
  // that comes after it changes nothing. A failure alone calls neither callback, and events of the
  // type "rewardInters" do not reach a waiting video.
  const std::tuple<const char*, Texts, Texts> cases[] = {
      {"reward", {"onAdShow", "onAdReward", "onAdClose"}, {"paid"}},
      {"reward", {"onAdShow", "onAdClose", "onAdClose"}, {"unpaid"}},
      {"reward", {"onAdShow", "onAdReward", "onAdReward", "onAdClose", "onAdReward"}, {"paid"}},
      {"reward", {"onAdShow", "onAdClose", "onAdReward"}, {"unpaid"}},
      {"reward", {"onAdFailed"}, {}},
      {"rewardInters", {"onAdShow", "onAdReward", "onAdClose"}, {}},
  };
  // Both ways of showing a rewarded advertisement are answered by the type "reward", so the same
  // rows hold for both.
  for (const auto show : {&VemloSdk::ShowVideo, &VemloSdk::ShowRewardInters}) {
    for (const auto& [adType, events, expected] : cases) {
      (sdk.*show)("shop", Note("paid"), Note("unpaid"));
      SendAdEvents(adType, events);
      EXPECT_EQ(TakeHeard(), expected) << adType << PrintToString(events);
    }
    (sdk.*show)("shop", {}, {});
  }
}

TEST_F(GoogleChannel, ARewardThatAsksForTheNextVideoAndThenThrowsIsNeitherRepeatedNorLosesIt) {
  // The exception comes after the next video has been asked for. Clearing the callbacks after the
  // call would wipe out the new ones, and clearing them only after a call that succeeded would run
  // this one again.
  const auto reward = [&] {
    heard.emplace_back("first");
    sdk.ShowVideo("next", Note("second"), Note("unpaid"));
    throw engine::Error("no room");
  };
  sdk.ShowVideo("shop", reward, {});
  // The first three events settle the video that throws, the last three the one it asked for.
  SendAdEvents("reward", {"onAdShow", "onAdReward", "onAdClose", "onAdShow", "onAdReward", "onAdClose"});
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  EXPECT_THAT(LoggedLines(), Contains(EndsWith("OnAdResult  error :no room")));
}

TEST_F(GoogleChannel, EachFormatsEventsReachItsOwnListenersAfterItsCallbacks) {
  for (const auto& [name, hub] : {std::pair{"banner", &VemloADListener::BannerHandler},
                                  {"inters", &VemloADListener::InterHandler},
                                  {"reward", &VemloADListener::VideoHandler},
                                  {"native", &VemloADListener::BigNativeHandler}}) {
    hub->OnShowSuccess.Add(Note(std::string(name) + " shown"));
    // Every row below sends onAdFailed, yet none expects this text: that event does not reach the
    // listeners.
    hub->OnShowFail.Add(Note("failed"));
    hub->OnAdClicked.Add(Note(std::string(name) + " clicked"));
    hub->OnAdClosed.Add(Note(std::string(name) + " closed"));
  }
  // Banner and native advertisements pass on no click, and a template has no listeners at all. For
  // the interstitial the caller's own callback comes before the listeners.
  const std::pair<const char*, Texts> cases[] = {
      {"banner", {"banner shown", "banner closed"}},
      {"native", {"native shown", "native closed"}},
      {"reward", {"reward shown", "reward clicked", "reward closed"}},
      {"template", {}},
      {"inters", {"onShow", "inters shown", "inters clicked", "onClose", "inters closed"}},
      {"inters", {"inters shown", "inters clicked", "onClose", "inters closed"}},
  };
  // Asked for once but used by two rows. In the second one onShow is spent, while onClose still
  // answers.
  sdk.ShowInterstitial("shop", Note("onShow"), Note("onClose"));
  for (const auto& [adType, expected] : cases) {
    SendAdEvents(adType, {"onAdReady", "onAdFailed", "onAdShow", "onAdClick", "onAdClose"});
    EXPECT_EQ(TakeHeard(), expected);
  }
}

TEST_F(GoogleChannel, TheRemoteConfigurationArrivesUnread) {
  // Neither text is JSON, and the second has blanks, a brace and a line break that any trimming or
  // parsing would change.
  for (const std::string text : {"", " $超市 {🛒\n"}) {
    sdk.RequestRemoteConfig(Note("config"), 5);
    Send("OnRemoteResult", text);
    EXPECT_THAT(TakeHeard(), ElementsAre("config " + text));
  }
}

TEST_F(GoogleChannel, AMessageThatIsNotJsonIsLoggedAndDropped) {
  sdk.ShowVideo("shop", Note("paid"), Note("unpaid"));
  sdk.LoadSnapshot(Note("loaded"), Note("not loaded"));
  sdk.RequestAssetDelivery("base", Note("pack"));
  for (const char* message : {"OnAdResult", "OnSnapshotResult", "OnPadResult"}) {
    Send(message, "{oops");
    EXPECT_THAT(LoggedLines().back(), ContainsRegex(std::string(message) + " +error ?: ?malformed JSON"));
  }
  // Not even the failure callbacks are called, so the three requests remain unanswered.
  EXPECT_THAT(heard, IsEmpty());
}

class GoogleSavedGames : public GoogleChannel {
 protected:
  void SignIn() {
    // The outcome arrives as a structure, while Note joins texts, so its two members are taken out
    // here.
    sdk.StartSnapshot([this](const SnapshotPlayerInfo& player) { Note("player")(player.playerId, player.playerName); },
                      Note("refused"));
  }
  // The data may be a text that holds JSON itself. Building the message from values gets the inner
  // quotes escaped.
  static void Tell(const char* type, const char* code, const engine::JsonValue& data) {
    Send("OnSnapshotResult", ToVemloJson(engine::JsonObject{{"type", type}, {"code", code}, {"data", data}}));
  }
};

TEST_F(GoogleSavedGames, AnEarlyStartIsAnsweredWhenTheOutcomeArrives) {
  SignIn();
  EXPECT_THAT(heard, IsEmpty());
  Tell("login", "2001", R"({"player_id":"7","player_name":"店长"})");
  // A success without the player's name counts as a refusal, and the reason names the absent
  // member.
  Tell("login", "2001", R"({"player_id":"7"})");
  Tell("login", "2000", "signed out");
  // The first start has by now heard all three outcomes, because its callbacks stay in place. This
  // one comes after the last outcome and is answered from it at once, which makes the fourth text.
  SignIn();
  EXPECT_THAT(heard, ElementsAre("player 7 店长", ContainsRegex("^refused.*player_name"), "refused signed out",
                                 "refused signed out"));
}

TEST_F(GoogleSavedGames, AKeptOutcomeAnswersOnlyTheFirstLateStart) {
  Tell("login", "2001", R"({"player_id":"7","player_name":"Ann"})");
  SignIn();
  // The first start used up the kept outcome, so this one hears nothing until Java sends another.
  SignIn();
  EXPECT_THAT(heard, ElementsAre("player 7 Ann"));
}

TEST_F(GoogleSavedGames, LoadsAndSavesSucceedOnlyWithTheirOwnCode) {
  sdk.LoadSnapshot(Note("loaded"), Note("not loaded"));
  sdk.SaveSnapshot("day 3", Note("saved"), Note("not saved"));
  // Empty data is refused on the spot and never reaches Java, which is why its text comes first
  // among those heard although it was asked for last.
  sdk.SaveSnapshot("", Note("saved nothing"), Note("refused"));
  EXPECT_THAT(javaSide::TakeCalls("save"), ElementsAre("saveSnapshot(day 3)"));

  // One request to load hears both answers that follow. Its success is 8000, while saving succeeds
  // with 8001, so the same 8000 fails a save. Null data is read as an empty text, which leaves
  // "not saved " with its trailing blank. The unknown type "erase" is ignored.
  Tell("load", "8000", "day 2");
  Tell("load", "1003", "none");
  Tell("save", "8001", nullptr);
  Tell("save", "8000", nullptr);
  Tell("erase", "8001", "");
  EXPECT_THAT(heard, ElementsAre("refused SaveSnapshot data is empty", "loaded day 2", "not loaded none", "saved",
                                 "not saved "));
}

}  // namespace
