#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/OrderedMap.h"

// Web requests that advance a little in each frame: they never block it, and never end inside the call that sends
// them. Only http and https are spoken, also after a redirect.
namespace engine::http {

struct LessIgnoringCase {
  bool operator()(std::string_view a, std::string_view b) const;
};

using RequestHeaders = OrderedMap<std::string, std::string>;
using ResponseHeaders = std::map<std::string, std::string, LessIgnoringCase>;

struct Request {
  std::string url;
  std::optional<std::string> body;  // Makes it a POST, with no content type but what the headers say.
  // They may carry a token meant for one server, so a redirect to another scheme, host or port leaves them behind.
  RequestHeaders headers;
  // On the real clock, for the whole request with its redirects. It may shorten LongestSeconds(), which is also what
  // 0 or less gives: no request waits for ever.
  double timeOutSeconds = 0;
  size_t mostBytes = 8 << 20;  // A longer answer fails.
};

struct Response {
  bool IsOk() const { return error.empty(); }

  std::string error;   // Why it failed; a status of 400 or above is a failure too.
  int64_t status = 0;  // 0 when no server answered.
  ResponseHeaders headers;
  std::string body;
};

// A request on its way. A routine can co_await it; dropping the last copy cancels it.
class Transfer {
 public:
  class State;
  explicit Transfer(std::shared_ptr<State> state) : state(std::move(state)) {}

  bool IsDone() const;
  // Complete once it is done.
  const Response& Result() const;

 private:
  std::shared_ptr<State> state;
};

[[nodiscard]] Transfer Send(Request request);
// The request is cancelled when the callback's owner goes.
void Send(Request request, Callback<const Response&> done);

// The longest that any request may take: 60 seconds, unless it is set shorter (as tests do, so that a silent server is
// given up at once) or longer. It is set to more than 0 and at most a day, or it throws and stays as it was.
double LongestSeconds();
void SetLongestSeconds(double seconds);

// When a request sent now with this time-out is given up: after the time-out, or after the longest time when the
// time-out is 0 or less, longer or not a number. Requests sent one after another may share one.
std::chrono::steady_clock::time_point Deadline(double timeOutSeconds);

// Seconds since 1970 UTC of a date as headers write it.
std::optional<int64_t> ParseDate(const std::string& text);

// For the frame loop.
void Poll();

}  // namespace engine::http
