/*
 * Finds a server's time and the client's address by asking a queue of endpoints in turn.
 * GetServerInfo builds the queue for the region and starts TryGetServerInfo, which takes the front
 * endpoint, sends a GET and hands the answer to the reader stored with that endpoint. The reader
 * gives either a ServerInfo, which ends the lookup, or a reason, with which TryGetServerInfo calls
 * itself for the rest of the queue. GetNTP and GetIp each pass on one part of the result, and an
 * address once found stays in cachedIp for later calls of GetIp.
 */
#include "sdk/net/HttpApi.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <deque>
#include <variant>

#include "sdk/VemloSdk.h"
#include "sdk/config/CommonTool.h"
#include "sdk/config/ServiceHosts.h"

namespace Vemlo::HttpApi {
namespace {

constexpr int millisPerSecond = 1000;

// Set by each lookup that brings an address, including one started for the time alone.
std::string cachedIp;

// What an answer says, or why it is of no use.
using Reading = std::variant<ServerInfo, std::string>;

// An address together with the function that understands its format, so that the lookup itself
// needs to know none of the formats.
struct Endpoint {
  std::string url;
  Reading (*read)(const std::string& url, const HttpGetSuccessResult& answer);
};

struct MiniServerInfoResult {
  static constexpr const char* noData = "MiniServerInfoResult.data为空";
  void Describe(engine::JsonFields& json) { json("succeed", succeed)("code", code)("codeMsg", codeMsg)("data", data); }

  bool succeed = false;
  int code = 0;
  std::string codeMsg;
  // Optional, so that an answer without data can be told from one whose values are zero.
  std::optional<ServerInfo> data;
};

struct AppServerInfoResult {
  static constexpr const char* noData = "AppServerInfoResult.data为空";
  void Describe(engine::JsonFields& json) { json("code", code)("msg", msg)("detail", detail)("data", data); }

  int code = 0;
  std::string msg;
  std::string detail;
  std::optional<ServerInfo> data;
};

std::string Unreadable(const std::string& url) { return url + " 域名出错了"; }

// The header carries no address, so clientIp stays empty and cachedIp is left as it was. A date
// 100 seconds after the start of 1970 gives 100000 milliseconds and 100 seconds.
Reading ReadDateHeader(const std::string& url, const HttpGetSuccessResult& answer) {
  if (!answer.Header.contains("Date")) return "header no  key:Date";
  const std::optional<int64_t> seconds = engine::http::ParseDate(answer.Header.at("Date"));
  if (!seconds) return Unreadable(url);
  return ServerInfo{"", *seconds * millisPerSecond, *seconds};
}

// Result needs an optional `data` and a `noData` text. Text that cannot be read as a Result and a
// Result without data give different reasons, and both make the lookup go on to the next endpoint.
template <class Result>
Reading ReadJson(const std::string& url, const HttpGetSuccessResult& answer) {
  const std::optional<Result> result = TryFromJson<Result>(answer.Data);
  if (!result) return Unreadable(url);
  if (!result->data) return Result::noData;
  return *result->data;
}

// "address|seconds"
Reading ReadPlainText(const std::string& url, const HttpGetSuccessResult& answer) {
  // Up to 2^53 a double holds every whole number exactly; the limit also keeps the cast to int64_t
  // in range.
  constexpr double mostMillis = 0x1p53;
  const std::vector<std::string> pieces = engine::Split(answer.Data, '|');
  if (pieces.size() < 2) return Unreadable(url);
  // Scaled in the text: multiplying the parsed number can land just below a whole millisecond.
  const std::optional<double> millis = engine::ParseDouble(fmt::format("{}e3", engine::Trim(pieces[1])));
  if (!millis || std::abs(*millis) > mostMillis) return Unreadable(url);
  // The cast drops what is finer than a millisecond. "a|1700000000.25" is parsed as
  // 1700000000.25e3, which gives 1700000000250 milliseconds and, by whole division, 1700000000
  // seconds.
  const auto wholeMillis = static_cast<int64_t>(*millis);
  return ServerInfo{pieces[0], wholeMillis, wholeMillis / millisPerSecond};
}

std::string MINI_GAME_SERVER_TIME_URL() {
  return ServiceHosts::Instance().miniGameServer + "/api/game_content/server_info";
}
std::string APP_SERVER_TIME_URL() { return ServiceHosts::Instance().appServer + "/inner/user/server_info"; }
std::string OLD_SERVER_TIME_URL() { return ServiceHosts::Instance().oldServer + "/info"; }

// The order here is the order of asking. The public sites are read for their Date header alone, so
// overseas lookups yield a time but no address.
std::deque<Endpoint> Endpoints(bool isSea) {
  if (!isSea) {
    return {{MINI_GAME_SERVER_TIME_URL(), &ReadJson<MiniServerInfoResult>},
            {APP_SERVER_TIME_URL(), &ReadJson<AppServerInfoResult>},
            {OLD_SERVER_TIME_URL(), &ReadPlainText}};
  }
  std::deque<Endpoint> sites;
  for (const std::string& site : ServiceHosts::Instance().publicSites) sites.push_back({site, &ReadDateHeader});
  return sites;
}

// The endpoints share one time-out, so that a lookup where every one is silent ends as soon as one request would.
void TryGetServerInfo(Answer<ServerInfo> success, Failure fail, std::deque<Endpoint> queue, const std::string& error,
                      std::chrono::steady_clock::time_point deadline) {
  const std::chrono::duration<double> left = deadline - std::chrono::steady_clock::now();
  // `error` is the reason of the attempt before, or empty if there was none. Past this line some
  // time is left, so rounding it up gives at least 1: 0.2 seconds become 1. A time-out of 0 would
  // ask for the client's longest instead.
  if (queue.empty() || left.count() <= 0) return fail(error);
  const Endpoint endpoint = queue.front();
  queue.pop_front();

  // Copies everything, since the answer arrives after this call has returned. The queue is copied
  // after pop_front; otherwise the same endpoint would be asked again.
  const auto tryNext = [=](const std::string& reason) { TryGetServerInfo(success, fail, queue, reason, deadline); };
  const auto onAnswer = [=](const HttpGetSuccessResult& answer) {
    DebugLog::Log(fmt::format("TryGetServerInfo code={}, data={}", answer.StatusCode, DebugLog::Glimpse(answer.Data)));
    const Reading reading = endpoint.read(endpoint.url, answer);
    const auto* info = std::get_if<ServerInfo>(&reading);
    if (!info) return tryNext(std::get<std::string>(reading));
    // Stored before `success` runs, so that a GetIp from inside that callback is answered at once.
    if (!info->clientIp.empty()) cachedIp = info->clientIp;
    success(*info);
  };
  // The facade counts in whole seconds, and the client stops at its longest whatever it is given.
  VemloSdk::Instance().HttpGet(endpoint.url, onAnswer, tryNext, {}, static_cast<int>(std::ceil(left.count())));
}

}  // namespace

void GetServerInfo(Answer<ServerInfo> success, Failure fail) {
  DebugLog::Log("[HttpApi] GetServerInfo..");
  // The deadline is set once, here, and handed unchanged from attempt to attempt.
  TryGetServerInfo(success, fail, Endpoints(CommonTool::IsSeaApp()), "", engine::http::Deadline(0));
}

void GetNTP(Answer<int64_t> success, Failure fail) {
  GetServerInfo([success](const ServerInfo& info) { success(info.serverTimeSeconds); }, fail);
}

void GetIp(Answer<std::string> success, Failure fail) {
  if (!cachedIp.empty()) return success(cachedIp);
  // A lookup would be wasted here, because the overseas endpoints give no address.
  if (CommonTool::IsSeaApp()) return success("");
  GetServerInfo([success](const ServerInfo& info) { success(info.clientIp); }, fail);
}

}  // namespace Vemlo::HttpApi
