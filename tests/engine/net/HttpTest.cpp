#include <fstream>

#include "engine/net/Http.h"
#include "engine/net/Md5.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/WebServer.h"

namespace {

using namespace engine;
using namespace testing;

http::Response Fetch(http::Request request) {
  const http::Transfer transfer = http::Send(std::move(request));
  EXPECT_FALSE(transfer.IsDone());
  EXPECT_TRUE(test::RunUntilAnswered([&] { return transfer.IsDone(); }));
  return transfer.Result();
}

TEST(Http, FollowsARedirectAndReadsTheLastAnswersHeadersInAnyCase) {
  test::WebServer server;
  const std::string end = server.Serve("/end", {.body = "货", .headers = {{"x-shop", "open"}}});
  const auto response = Fetch({server.Serve("/start", {.status = 302, .headers = {{"Location", end}}})});

  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "货");
  EXPECT_EQ(response.headers.at("X-Shop"), "open");
  EXPECT_FALSE(response.headers.contains("Location"));
}

TEST(Http, PostsItsBytesWithOnlyTheCallersContentType) {
  test::WebServer server;
  const std::string url = server.Serve("/post", {});
  const std::string bytes("a\0b", 3);
  Fetch({.url = url, .body = bytes});
  Fetch({.url = url, .body = "", .headers = {{"Content-Type", "application/json"}}});

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].body, bytes);
  EXPECT_FALSE(requests[0].headers.contains("Content-Type"));
  EXPECT_EQ(requests[1].method, "POST");
  EXPECT_EQ(requests[1].headers.at("Content-Type"), "application/json");
}

TEST(Http, EveryFailureSaysWhy) {
  test::WebServer server;
  const std::string fine = server.Serve("/fine", {.body = "0123456789"});
  const std::pair<http::Request, std::string> cases[] = {
      {{server.Url("/missing")}, "404"},
      {{.url = server.Serve("/silent", {.never = true}), .timeOutSeconds = 0.05}, "Timeout"},
      {{.url = fine, .mostBytes = 9}, "longer than 9"},
      {{.url = fine, .headers = {{"A", "b\r\nSmuggled: c"}}}, "more than one line"},
      {{"file:///etc/passwd"}, "protocol"},
      {{server.Serve("/away", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1/"}}})}, "protocol"},
      {{server.Serve("/loop", {.status = 302, .headers = {{"Location", "/loop"}}})}, "redirects"},
      {{""}, "URL"},
  };
  for (const auto& [request, reason] : cases) EXPECT_THAT(Fetch(request).error, HasSubstr(reason)) << request.url;
}

TEST(Http, ACallbackMaySendAgainAndEndsWithItsOwner) {
  test::WebServer server;
  const std::string url = server.Serve("/", {.body = "hello"});
  auto owner = std::make_unique<Tracked>();
  http::Send({url}, {owner.get(), [](const http::Response&) { ADD_FAILURE() << "Called without its owner"; }});
  owner.reset();

  std::string second;
  http::Send({url}, [&](const http::Response&) {
    http::Send({url}, [&](const http::Response& response) { second = response.body; });
  });
  EXPECT_TRUE(test::RunUntilAnswered([&] { return second == "hello"; }));
}

TEST(Md5, DigestsAFileOfManyBlocksAndRefusesAMissingOne) {
  const auto file = test::TempFolder() / "million";
  EXPECT_THROW(Md5OfFile(file), Error);
  std::ofstream(file) << std::string(1'000'000, 'a');
  EXPECT_EQ(Md5OfFile(file), "7707d6ae4e027c70eea2a935c2296f21");
}

}  // namespace
