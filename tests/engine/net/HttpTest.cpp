/*
 * Checks HTTP transfers against small web servers run by the test, and the MD5 digest of a file. A
 * case gives a server an answer for a path, sends a request and lets frames run until the transfer
 * is done, then compares the response, or the requests the server has recorded. Fetch wraps that
 * round trip for cases that need one answer at a time; the time-out and callback cases call Send
 * themselves to have several requests under way. The longest time belongs to the http namespace
 * and not to a request, so the cases that measure it set it first.
 */
#include <fstream>

#include "engine/net/Http.h"
#include "engine/net/Md5.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/WebServer.h"

namespace {

using namespace engine;
using namespace testing;

// A transfer must not be done as soon as Send returns: its answer comes while RunUntilAnswered
// goes on. Both checks let the test continue when they fail, so Result is read even after a wait
// that ran out.
http::Response Fetch(http::Request request) {
  const http::Transfer transfer = http::Send(std::move(request));
  EXPECT_FALSE(transfer.IsDone());
  EXPECT_TRUE(test::RunUntilAnswered([&] { return transfer.IsDone(); }));
  return transfer.Result();
}

TEST(Http, FollowsARedirectAndReadsTheLastAnswersHeadersInAnyCase) {
  test::WebServer server;
  // The header is served in lower case and looked up below as X-Shop, which works only if the
  // response's map ignores case.
  const std::string end = server.Serve("/end", {.body = "货", .headers = {{"x-shop", "open"}}});
  const auto response = Fetch({server.Serve("/start", {.status = 302, .headers = {{"Location", end}}})});

  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "货");
  EXPECT_EQ(response.headers.at("X-Shop"), "open");
  // Location came with the 302, so finding it here would mean that the headers of both answers had
  // been mixed.
  EXPECT_FALSE(response.headers.contains("Location"));
}

// The headers may carry a token for their own server only. The two servers differ by port, and "localhost" is another
// host for the same server.
TEST(Http, ARedirectToAnotherHostOrPortLeavesTheCallersHeadersBehind) {
  test::WebServer home;
  test::WebServer away;
  const std::string homeEnd = home.Serve("/end", {});
  const std::string awayEnd = away.Serve("/end", {});
  std::string byName = homeEnd;
  byName.replace(byName.find("127.0.0.1"), 9, "localhost");
  struct Case {
    int status;
    std::string location;
    const test::WebServer& server;
    bool keepsHeaders;
    std::string method;
  };
  // The request starts as a POST because it has a body. After 302 and 303 it goes on as a GET
  // without the body, while 307 and 308 repeat the method and the body, even to a server that must
  // not get the headers.
  const Case cases[] = {
      {302, "/end", home, true, "GET"},    {307, homeEnd, home, true, "POST"}, {302, awayEnd, away, false, "GET"},
      {308, awayEnd, away, false, "POST"}, {303, byName, home, false, "GET"},
  };
  for (const Case& one : cases) {
    const std::string start = home.Serve("/start", {.status = one.status, .headers = {{"Location", one.location}}});
    const auto response = Fetch({.url = start, .body = "货", .headers = {{"Token", "s3cret"}, {"X-Shop", "open"}}});
    EXPECT_EQ(response.status, 200) << one.location;

    // The server named in the case is the one the redirect leads to, so its latest request is the
    // one made after the redirect.
    const test::WebServer::Received last = one.server.Requests().back();
    EXPECT_EQ(last.target, "/end");
    EXPECT_EQ(last.headers.contains("Token"), one.keepsHeaders) << one.status << " to " << one.location;
    EXPECT_EQ(last.headers.contains("X-Shop"), one.keepsHeaders) << one.status << " to " << one.location;
    EXPECT_EQ(last.method, one.method) << one.status;
    EXPECT_EQ(last.body, one.method == "POST" ? "货" : "") << one.status;
  }
}

// Every request ends, whatever it asks for: a caller may shorten the longest time but not do without it.
TEST(Http, ASilentOrDribblingServerIsGivenUpInTimeWhileFramesGoOn) {
  http::SetLongestSeconds(1);
  test::WebServer server;
  const std::string silent = server.Serve("/silent", {.never = true});
  const std::string dribbling = server.Serve("/dribbling", {.dribble = true});
  // The second number is when the request must end. A time-out left out, below zero or too long
  // ends at the longest time of 1, and 0.3 is kept as it is. The last case is redirected first,
  // and must still end 1 second after it was sent: following a redirect starts no new count.
  const std::pair<http::Request, double> cases[] = {
      {{.url = silent}, 1},
      {{.url = silent, .timeOutSeconds = -1}, 1},
      {{.url = silent, .timeOutSeconds = 1e9}, 1},
      {{.url = silent, .timeOutSeconds = 0.3}, 0.3},
      {{.url = dribbling}, 1},
      {{.url = server.Serve("/away", {.status = 302, .headers = {{"Location", dribbling}}})}, 1},
  };
  const auto start = std::chrono::steady_clock::now();
  std::vector<http::Transfer> transfers;
  // All are sent before any is waited for, so they run out side by side in about 1 second, where
  // one after another would take 5.3.
  for (const auto& [request, seconds] : cases) transfers.push_back(http::Send(request));
  // Zero marks a transfer that has not ended, so the wait is over when no zero is left. A time
  // once written is not overwritten by later frames.
  std::vector<double> ended(transfers.size(), 0);
  int frames = 0;
  const auto allEnded = [&] {
    ++frames;
    const std::chrono::duration<double> now = std::chrono::steady_clock::now() - start;
    for (size_t i = 0; i < transfers.size(); ++i) {
      if (transfers[i].IsDone() && ended[i] == 0) ended[i] = now.count();
    }
    return std::ranges::count(ended, 0) == 0;
  };
  ASSERT_TRUE(test::RunUntilAnswered(allEnded));

  // A Send or a check that blocked until its time-out would leave only a handful of rounds in that
  // second.
  EXPECT_GT(frames, 100);
  for (size_t i = 0; i < transfers.size(); ++i) {
    EXPECT_THAT(transfers[i].Result().error, HasSubstr("Timeout")) << i;
    // The lower bound matters as much as the upper: the request with 0.3 seconds must end between
    // 0.25 and 0.8, neither at once nor with the others.
    EXPECT_THAT(ended[i], AllOf(Gt(cases[i].second - 0.05), Lt(cases[i].second + 0.5))) << i;
  }
}

// A longest time that no clock can count to, or none at all, would leave a request's deadline undefined.
TEST(Http, TheLongestTimeIsFiniteAndAboveZeroAndEveryTimeOutStaysWithinIt) {
  http::SetLongestSeconds(2);
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // The last value is one second above the greatest that is accepted, a day of 86400 seconds. A
  // refused value throws and leaves the earlier 2 in force.
  for (const double refused : {0.0, -1.0, -infinity, infinity, std::nan(""), 1e300, 24 * 60 * 60 + 1.0}) {
    EXPECT_THROW(http::SetLongestSeconds(refused), Error) << refused;
    EXPECT_EQ(http::LongestSeconds(), 2) << refused;
  }
  http::SetLongestSeconds(24 * 60 * 60);
  EXPECT_EQ(http::LongestSeconds(), 24 * 60 * 60);

  http::SetLongestSeconds(2);
  const auto secondsTo = [](std::chrono::steady_clock::time_point deadline) {
    return std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
  };
  // Zero, negative, infinite and undefined time-outs all get the longest time, and 3 is cut down
  // to 2. The clock is read again after the deadline is made, so the rest can be slightly under 2
  // but not over it.
  for (const double timeOut : {0.0, -1.0, -infinity, infinity, std::nan(""), 1e300, 3.0}) {
    EXPECT_THAT(secondsTo(http::Deadline(timeOut)), AllOf(Gt(1.9), Le(2))) << timeOut;
  }
  EXPECT_THAT(secondsTo(http::Deadline(0.5)), AllOf(Gt(0.4), Le(0.5)));
}

TEST(Http, PostsItsBytesWithOnlyTheCallersContentType) {
  test::WebServer server;
  const std::string url = server.Serve("/post", {});
  // The length is given because the zero byte would otherwise end the string after "a". All 3
  // bytes must arrive.
  const std::string bytes("a\0b", 3);
  Fetch({.url = url, .body = bytes});
  // A body that is given but empty still makes a POST, as the method checked below shows.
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
  // The limit of 9 is one byte less than the body of /fine. The ftp case shows that the protocol
  // is checked again on a redirect, /loop leads back to itself until the redirects run out, and a
  // line break inside a header value is refused because it would start a second header.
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
  // The callback is tied to the owner, which is gone before any frame has run, so the answer must
  // be dropped without a call.
  http::Send({url}, {owner.get(), [](const http::Response&) { ADD_FAILURE() << "Called without its owner"; }});
  owner.reset();

  std::string second;
  http::Send({url}, [&](const http::Response&) {
    // This request is sent from inside the callback of another. The wait below keeps url and
    // second alive until its answer has been written.
    http::Send({url}, [&](const http::Response& response) { second = response.body; });
  });
  EXPECT_TRUE(test::RunUntilAnswered([&] { return second == "hello"; }));
}

TEST(Md5, DigestsAFileOfManyBlocksAndRefusesAMissingOne) {
  const auto file = test::TempFolder() / "million";
  EXPECT_THROW(Md5OfFile(file), Error);
  // The stream is a temporary that closes at the end of the statement, so the bytes are on file
  // before the digest reads them. A million bytes are exactly 15625 blocks of 64, which leaves the
  // padding a block of its own.
  std::ofstream(file) << std::string(1'000'000, 'a');
  EXPECT_EQ(Md5OfFile(file), "7707d6ae4e027c70eea2a935c2296f21");
}

}  // namespace
