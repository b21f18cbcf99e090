/*
 * Carries a channel's web requests and finds the time, the public address and the player's area.
 * Requests go through one client that is made on first need. The area takes two steps, first GetIp
 * and then a lookup of that address by HttpGet, unless the app is an overseas one, which is
 * answered without asking. These steps are virtual calls, so a channel that replaces GetIp or
 * HttpGet changes the area lookup with them. A failure in either step reaches the caller's `fail`.
 */
#include "sdk/base/ChannelNetwork.h"

#include <fmt/format.h>

#include "sdk/DebugLog.h"
#include "sdk/VemloJson.h"
#include "sdk/config/CommonTool.h"
#include "sdk/config/ServiceHosts.h"
#include "sdk/net/HttpApi.h"
#include "sdk/net/VemloHttpClient.h"

namespace Vemlo {
namespace {

constexpr const char* unknownIp = "127.0.0.1";
// A time-out of the engine's longest time, a minute unless it is set otherwise.
constexpr int untilTheLongest = 0;

// Values stay out of the log: they may be tokens.
std::string NamesOf(const RequestHeaders& headers) {
  // A header such as {"Authorization": "abc"} is logged as ["Authorization"].
  std::vector<std::string> names;
  for (const auto& [name, value] : headers) names.push_back(name);
  return VemloJson::ToJson(names);
}

}  // namespace

VemloHttpClient& ChannelNetwork::HttpClient() {
  // Made at the first request and not in the constructor, then reused while the handle still holds
  // it.
  if (!httpClient) httpClient = VemloHttpClient::CreateInstance();
  return *httpClient;
}

void ChannelNetwork::HttpGet(const std::string& url, Answer<HttpGetSuccessResult> success, Failure fail,
                             const RequestHeaders& header, int timeOut) {
  DebugLog::Log(fmt::format("[BaseSdk] HttpGet url:{} header:{}", url, NamesOf(header)));
  HttpClient().Get(url, success, fail, header, timeOut);
}

void ChannelNetwork::HttpPost(const std::string& url, const std::string& data, Answer<HttpPostSuccessResult> success,
                              Failure fail, const RequestHeaders& header, int timeOut) {
  DebugLog::Log(
      fmt::format("[BaseSdk] HttpPost url:{} data:{}  header:{}", url, DebugLog::Glimpse(data), NamesOf(header)));
  HttpClient().Post(url, data, success, fail, header, timeOut);
}

bool ChannelNetwork::IsSeaApp() {
  const bool overseas = CommonTool::IsSeaApp();
  DebugLog::Log(fmt::format("[BaseSdk] IsSeaApp flag = {}", overseas ? "True" : "False"));
  return overseas;
}

void ChannelNetwork::GetNTP(Answer<int64_t> success, Failure fail) {
  DebugLog::Log("[BaseSdk] GetNTP");
  HttpApi::GetNTP(success, fail);
}

void ChannelNetwork::GetIp(Answer<std::string> success, Failure fail) {
  DebugLog::Log("[BaseSdk] GetIp");
  HttpApi::GetIp([success](const std::string& ip) { success(ip.empty() ? unknownIp : ip); }, fail);
}

void ChannelNetwork::GetArea(Answer<AreaData> success, Failure fail) {
  DebugLog::Log("[BaseSdk] GetArea");
  // An overseas app gets a fixed record whose country text means "overseas", with the loopback
  // address and code 200. `success` runs before GetArea returns here, but after web answers
  // otherwise, so callers must cope with both.
  if (IsSeaApp()) return success({.country = "海外", .ip = unknownIp, .code = 200, .desc = "success"});
  // The lambda calls a member when the address arrives, so the channel, a Tracked object, is
  // passed along with it.
  GetIp({this, [=, this](const std::string& ip) { LookUpArea(ip, success, fail); }}, fail);
}

void ChannelNetwork::LookUpArea(const std::string& ip, Answer<AreaData> success, Failure fail) {
  // Copies the two callbacks, since LookUpArea has returned by the time the answer comes. It does
  // not use the channel itself, so it is passed on without one.
  const auto onAnswer = [=](const HttpGetSuccessResult& answer) {
    const std::optional<AreaData> area = TryFromJson<AreaData>(answer.Data);
    // Text that cannot be read as an AreaData ends in `fail`, so one answer leads to exactly one
    // of the two callbacks.
    if (!area) return fail("The area lookup's answer is unreadable");
    success(*area);
  };
  // Zero leaves the time-out to the engine's longest, so the lookup sets no shorter limit of its
  // own.
  HttpGet(ServiceHosts::Instance().areaLookup + "/json?ip=" + ip, onAnswer, fail, {}, untilTheLongest);
}

}  // namespace Vemlo
