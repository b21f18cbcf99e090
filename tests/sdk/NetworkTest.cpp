#include <cstdlib>

#include "engine/core/WallClock.h"
#include "sdk/config/ServiceHosts.h"
#include "sdk/net/HttpApi.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/RecordingChannel.h"
#include "support/WebServer.h"

namespace {

using namespace Vemlo;
using namespace testing;

constexpr const char* miniGamePath = "/api/game_content/server_info";
constexpr const char* appPath = "/inner/user/server_info";
constexpr const char* oldPath = "/info";

// Every host is one loopback server. An outcome is the answer as JSON, or "fail: " and the reason.
class SdkNetwork : public Test {
 protected:
  SdkNetwork() {
    const std::string host = server.Url();
    ServiceHosts::Instance() = {host, host, host, {host + "/site1", host + "/site2", host + "/site3"}, host};
  }

  static void GoOverseas() {
    AppConfigAsset::Instance().CHANNEL = AppChannel::Google;
    test::RecordingChannel::Install();
  }

  auto Success() {
    return [this](const auto& answer) { outcomes.push_back(ToVemloJson(answer)); };
  }
  Failure Fail() {
    return [this](const std::string& reason) { outcomes.push_back("fail: " + reason); };
  }
  std::string Outcome() {
    EXPECT_TRUE(test::RunUntilAnswered([this] { return !outcomes.empty(); }));
    return fmt::to_string(fmt::join(std::exchange(outcomes, {}), " and "));
  }

  test::WebServer server;
  std::vector<std::string> outcomes;
};

TEST_F(SdkNetwork, TheThirdEndpointGivesTheTimeAndAnAddressThatIsKept) {
  server.Serve(appPath, {R"({"code":0})"});
  server.Serve(oldPath, {"1.2.3.4|12.75"});
  HttpApi::GetServerInfo(Success(), Fail());
  EXPECT_EQ(Outcome(), R"({"clientIp":"1.2.3.4","serverTimeMillis":12750,"serverTimeSeconds":12})");

  VemloSdk::Instance().GetIp(Success(), Fail());
  EXPECT_THAT(outcomes, ElementsAre(R"("1.2.3.4")"));
  EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(SdkNetwork, AnUnreadableBodyTriesTheNextEndpointAndTheLastFails) {
  server.Serve(miniGamePath, {"<html>"});
  server.Serve(appPath, {R"({"data":5})"});
  for (const char* body : {"", "1.2.3.4", "1.2.3.4|soon", "1.2.3.4|99999999999999999999"}) {
    const std::string url = server.Serve(oldPath, {body});
    VemloSdk::Instance().GetNTP(Success(), Fail());
    EXPECT_EQ(Outcome(), "fail: " + url + " 域名出错了") << body;
  }

  server.Serve(appPath, {R"({"data":{"clientIp":"","serverTimeMillis":5000,"serverTimeSeconds":5}})"});
  VemloSdk::Instance().GetNTP(Success(), Fail());
  EXPECT_EQ(Outcome(), "5");
  VemloSdk::Instance().GetIp(Success(), Fail());
  EXPECT_EQ(Outcome(), R"("127.0.0.1")");
}

TEST_F(SdkNetwork, OverseasTheDateHeaderIsReadInUtc) {
  setenv("TZ", "WINTER-1SUMMER,M3.5.0,M10.5.0", 1);  // Its offset in July is not that of 1 January 1970.
  tzset();
  GoOverseas();
  for (const char* site : {"/site1", "/site2", "/site3"}) server.Serve(site, {});
  VemloSdk::Instance().GetNTP(Success(), Fail());
  EXPECT_EQ(Outcome(), "fail: header no  key:Date");

  server.Serve("/site2", {.headers = {{"Date", "yesterday"}}});
  server.Serve("/site3", {.headers = {{"date", "Wed, 01 Jul 2026 00:00:00 GMT"}}});
  VemloSdk::Instance().GetNTP(Success(), Fail());
  EXPECT_EQ(Outcome(), "1782864000");
}

TEST_F(SdkNetwork, OverseasTheAreaIsKnownAtOnce) {
  GoOverseas();
  VemloSdk::Instance().GetArea(Success(), Fail());
  EXPECT_THAT(outcomes, ElementsAre(AllOf(HasSubstr(R"("country":"海外")"), HasSubstr(R"("net":null)"))));
}

TEST_F(SdkNetwork, TheAreaIsLookedUpByAddressAndFailsWhenUnreadable) {
  server.Serve(oldPath, {"1.2.3.4|1"});
  server.Serve("/json", {"<html>"});
  VemloSdk::Instance().GetArea(Success(), Fail());
  EXPECT_THAT(Outcome(), StartsWith("fail: "));

  server.Serve("/json", {R"({"city":"杭州"})"});
  VemloSdk::Instance().GetArea(Success(), Fail());
  EXPECT_THAT(Outcome(), HasSubstr(R"("city":"杭州")"));
  EXPECT_EQ(server.Requests().back().target, "/json?ip=1.2.3.4");
}

TEST_F(SdkNetwork, CdnConfigAlwaysCompletes) {
  engine::wallclock::Simulate(1000);
  const std::pair<test::WebServer::Reply, std::string> cases[] = {{{R"({"b":1,"a":[true]})"}, R"({"b":1,"a":[true]})"},
                                                                  {{"[1]"}, "{}"},
                                                                  {{"null"}, "{}"},
                                                                  {{"<html>"}, "{}"},
                                                                  {{R"({"a":1})", 500}, "{}"}};
  for (const auto& [reply, config] : cases) {
    VemloSdk::Instance().LoadCdnConfig(server.Serve("/config", reply), Success(), 5);
    EXPECT_EQ(Outcome(), config) << reply.body;
  }
  EXPECT_EQ(server.Requests().front().target, "/config?=1000");
}

TEST_F(SdkNetwork, HeaderValuesReachTheServerButNotTheLog) {
  VemloSdk::LOG_MODE = true;
  const auto success = [&](const HttpPostSuccessResult& result) { Success()(result.StateCode); };
  VemloSdk::Instance().HttpPost(server.Serve("/post", {.status = 201}), "数据", success, Fail(), {{"Token", "s3cret"}});
  EXPECT_EQ(Outcome(), "201");
  EXPECT_EQ(server.Requests().at(0).body, "数据");
  EXPECT_EQ(server.Requests().at(0).headers.at("Token"), "s3cret");
  EXPECT_THAT(test::LoggedLines(), AllOf(Contains(HasSubstr("Token")), Not(Contains(HasSubstr("s3cret")))));
}

TEST_F(SdkNetwork, TheLogShowsTheSizeAndHeadOfBodiesAndAnswers) {
  VemloSdk::LOG_MODE = true;
  const std::string body = std::string(100'000, '.') + "tail of the body";
  const std::string answer = R"({"data":{"serverTimeSeconds":5},"detail":")" + std::string(100'000, '.') + "tail\"}";
  server.Serve(appPath, {answer});
  VemloSdk::Instance().HttpPost(server.Serve("/post", {}), body, {}, Fail());
  VemloSdk::Instance().GetNTP(Success(), Fail());
  EXPECT_EQ(Outcome(), "5");

  const auto& lines = test::LoggedLines();
  EXPECT_THAT(lines, Contains(HasSubstr("data:(100016 bytes)  header")));
  EXPECT_THAT(lines,
              Contains(HasSubstr(fmt::format(R"(data=({} bytes) {{"data":{{"serverTimeSeconds")", answer.size()))));
  EXPECT_TRUE(std::ranges::all_of(lines, [](const std::string& line) { return line.size() < 300; }));
  EXPECT_TRUE(std::ranges::any_of(server.Requests(), [&](const auto& request) { return request.body == body; }));

  // JSON shows its shape and other text its size alone, since either may be a token. A letter is not cut in two.
  EXPECT_EQ(DebugLog::Glimpse(R"( {"数据":["是",2,null,""]} )"), R"((30 bytes) {"数据":["…",2,null,""]})");
  for (const int before : {60, 61, 62}) {
    const std::string json = "{\"" + std::string(before, 'x') + "数据\":1}";
    EXPECT_EQ(DebugLog::Glimpse(json), fmt::format("({} bytes) {{\"{}…", json.size(), std::string(before, 'x')));
  }
  EXPECT_EQ(DebugLog::Glimpse("数据"), "(6 bytes)");
  EXPECT_EQ(DebugLog::Glimpse(R"({"token":"s3cret")"), "(17 bytes)");
  EXPECT_EQ(DebugLog::Glimpse(""), "(0 bytes)");
}

// The lines of the web on the test channel and on the demo that stands in for a channel without a row, with a token
// in the query, in a head and in short bodies of both kinds.
class SdkNetworkOnEachChannel : public SdkNetwork, public WithParamInterface<AppChannel> {};
INSTANTIATE_TEST_SUITE_P(, SdkNetworkOnEachChannel, Values(AppChannel::Test, AppChannel{99}));

TEST_P(SdkNetworkOnEachChannel, MasksEverySecretInItsLog) {
  AppConfigAsset::Instance().CHANNEL = GetParam();
  VemloSdk::LOG_MODE = true;
  VemloSdk& sdk = VemloSdk::Instance();
  if (GetParam() == AppChannel{99}) EXPECT_THAT(test::TakeErrors(), SizeIs(1));
  const std::string answer = R"({"data":{"clientIp":"10.9.8.7","serverTimeSeconds":5,"token":"s3cret"}})";
  server.Serve(appPath, {answer});

  const auto done = [this](const auto& /*answer*/) { outcomes.push_back("done"); };
  sdk.HttpGet(server.Serve("/shop", {}) + "?token=s3cret&page=2", done, Fail(), {{"Authorization", "s3cret"}});
  sdk.HttpPost(server.Serve("/post", {}), "s3cret", done, Fail(), {{"X-Api-Key", "s3cret"}});
  sdk.HttpPost(server.Url("/post"), R"({"password":"s3cret","n":1})", done, Fail());
  sdk.GetNTP(Success(), Fail());
  ASSERT_TRUE(test::RunUntilAnswered([this] { return outcomes.size() == 4; }));

  const auto& lines = test::LoggedLines();
  EXPECT_THAT(lines, Each(Not(AnyOf(HasSubstr("s3cret"), HasSubstr("10.9.8.7")))));
  EXPECT_THAT(lines, Contains(HasSubstr(server.Url("/shop") + "?token=***&page=*** header:[\"Authorization\"]")));
  EXPECT_THAT(lines, Contains(HasSubstr(R"(data:(6 bytes)  header:["X-Api-Key"])")));
  EXPECT_THAT(lines, Contains(HasSubstr(R"(data:(27 bytes) {"password":"***","n":1})")));
  EXPECT_THAT(lines, Contains(HasSubstr(R"(data=(71 bytes) {"data":{"clientIp":"***","serverTimeSeconds":5,"token")")));
}

// With the engine's longest time shortened to a second, as a caller may shorten it too. The time lookup asks three
// silent endpoints and still ends after one second, not three.
TEST_F(SdkNetwork, EveryKindOfRequestToASilentServerEndsInTimeWhileFramesGoOn) {
  engine::http::SetLongestSeconds(1);
  const std::string silent = server.Serve("/silent", {.never = true});
  for (const char* path : {miniGamePath, appPath, oldPath}) server.Serve(path, {.never = true});
  std::vector<std::pair<std::string, double>> ended;
  const auto start = std::chrono::steady_clock::now();
  const auto end = [&](std::string kind) {
    return [&ended, start, kind](const auto&... /*answer*/) {
      ended.emplace_back(kind, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    };
  };

  VemloSdk& sdk = VemloSdk::Instance();
  sdk.HttpGet(silent, end("get succeeded"), end("get"));
  sdk.HttpGet(silent, end("longer get succeeded"), end("longer get"), {}, 100);
  sdk.HttpPost(silent, "数据", end("post succeeded"), end("post"));
  sdk.LoadCdnConfig(silent, end("cdn config"), 0);
  sdk.GetNTP(end("time succeeded"), end("time"));
  int frames = 0;
  ASSERT_TRUE(test::RunUntilAnswered([&] { return ++frames, ended.size() == 5; }));

  EXPECT_GT(frames, 100);
  std::vector<std::string> kinds;
  for (const auto& [kind, seconds] : ended) {
    kinds.push_back(kind);
    EXPECT_THAT(seconds, AllOf(Gt(0.95), Lt(1.5))) << kind;
  }
  EXPECT_THAT(kinds, UnorderedElementsAre("get", "longer get", "post", "cdn config", "time"));
}

TEST_F(SdkNetwork, ASilentServerHoldsUpNoFrameAndItsRequestEndsWithTheClient) {
  VemloSdk::Instance().HttpGet(server.Serve("/silent", {.never = true}), {}, Fail());
  ASSERT_TRUE(test::RunUntilAnswered([&] { return !server.Requests().empty(); }));

  const auto start = std::chrono::steady_clock::now();
  test::RunFrames(1000);
  engine::SceneObject::FindByName("VemloHttpClient")->Destroy();
  test::RunFrames(2);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  EXPECT_THAT(outcomes, IsEmpty());

  VemloSdk::Instance().HttpGet(server.Url("/missing"), {}, Fail());
  EXPECT_EQ(Outcome(), "fail: HTTP status 404");
}

}  // namespace
