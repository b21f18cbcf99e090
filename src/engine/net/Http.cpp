#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Error.h"

namespace engine::http {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long firstErrorStatus = 400;
constexpr int mostRedirects = 10;
constexpr const char* protocols = "http,https";

double longestSeconds = 60;
// Far beyond any wait that a player sits through, and well within the clock's reach.
constexpr double mostLongestSeconds = 24 * 60 * 60;

// Made on first use, so a run that sends nothing never starts the library.
CURLM* Multi() {
  static CURLM* const multi = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw Error("The HTTP library could not be started");
  return multi;
}

// A line break would smuggle in a header of its own, and a zero would cut the text short.
bool IsOneLine(std::string_view text) { return text.find_first_of({"\r\n\0", 3}) == std::string_view::npos; }

bool IsWellFormed(const Request& request) {
  return IsOneLine(request.url) && std::ranges::all_of(request.headers, [](const auto& header) {
           return IsOneLine(header.first) && IsOneLine(header.second);
         });
}

// "scheme://host:port" with the port spelt out, or none for an address that the library cannot read.
std::optional<std::string> Origin(const char* url) {
  CURLU* parts = curl_url();
  std::optional<std::string> origin;
  if (curl_url_set(parts, CURLUPART_URL, url, 0) == CURLUE_OK) {
    origin.emplace();
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
      char* text = nullptr;
      if (curl_url_get(parts, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) {
        origin.reset();
        break;
      }
      origin->append(text).append(part == CURLUPART_SCHEME ? "://" : part == CURLUPART_HOST ? ":" : "");
      curl_free(text);
    }
  }
  curl_url_cleanup(parts);
  if (origin)
    std::ranges::transform(*origin, origin->begin(), [](unsigned char letter) { return std::tolower(letter); });
  return origin;
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

struct Waiter {
  Transfer transfer;
  Callback<const Response&> done;
};

std::vector<Transfer::State*> running;
std::vector<Waiter> waiters;

}  // namespace

class Transfer::State {
 public:
  explicit State(Request toSend) : request(std::move(toSend)), deadline(Deadline(request.timeOutSeconds)) {
    CURLM* multi = Multi();
    easy = curl_easy_init();
    if (IsWellFormed(request)) {
      Configure();
    } else {
      response.error = "The address or a header is more than one line";
    }
    // Without an address it fails at the next poll, like any other bad request.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) throw Error("An HTTP request could not be started");
    running.push_back(this);
  }
  State(const State&) = delete;
  ~State() { Release(); }

  // The library is done with one answer. After a redirect the request goes on, and is not done yet.
  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (response.IsOk() && result == CURLE_OK && IsRedirect(status) && FollowRedirect(status)) return;
    response.status = status;
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
      std::string& value = response.headers[header->name];
      value.append(value.empty() ? "" : ", ").append(header->value);
    }

    if (response.IsOk() && result != CURLE_OK) response.error = curl_easy_strerror(result);
    if (response.IsOk() && status >= firstErrorStatus) response.error = fmt::format("HTTP status {}", status);
    Release();
  }

  CURL* easy = nullptr;  // Null once it is done.
  Response response;

 private:
  void Configure() {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    // Also for each redirect, which FollowRedirect follows: the library would take the caller's headers to any host.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a stuck name lookup.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    SetTimeLeft();
    if (request.body) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    SetHeaders();
  }

  // The library reads 0 as no limit, so the last moment is a millisecond.
  void SetTimeLeft() {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<decltype(left)>(left, 1)));
  }

  void SetHeaders() {
    curl_slist* const old = std::exchange(headerLines, nullptr);
    // To the library "Name;" is an empty header, and "Name:" leaves out one that it would add by itself.
    for (const auto& [name, value] : request.headers) AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    if (posts) {
      AddHeaderLine("Content-Type:");
      AddHeaderLine("Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerLines);
    curl_slist_free_all(old);
  }

  void AddHeaderLine(const std::string& line) { headerLines = curl_slist_append(headerLines, line.c_str()); }

  // Sends the request on to where the answer points, as a careful browser does. False when it ends here instead.
  bool FollowRedirect(long status) {
    const char* pointed = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &pointed);
    if (!pointed) return false;  // Then the redirect itself is the answer.
    if (redirects == mostRedirects || Clock::now() >= deadline) {
      response.error =
          curl_easy_strerror(redirects == mostRedirects ? CURLE_TOO_MANY_REDIRECTS : CURLE_OPERATION_TIMEDOUT);
      return false;
    }
    const std::string next = pointed;
    const char* current = nullptr;
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
    const std::optional<std::string> from = Origin(current);
    if (!from || from != Origin(next.c_str())) request.headers.Clear();

    curl_multi_remove_handle(Multi(), easy);
    ++redirects;
    response.body.clear();
    // A POST that is moved, found elsewhere or sent to see another page goes on as a GET; 307 and 308 keep it.
    if (posts && status != 307 && status != 308) {
      posts = false;
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_URL, next.c_str());
    SetHeaders();
    SetTimeLeft();
    if (curl_multi_add_handle(Multi(), easy) == CURLM_OK) return true;
    response.error = "The request could not be sent on after a redirect";
    return false;
  }

  static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* receiver) {
    State& state = *static_cast<State*>(receiver);
    if (state.response.body.size() + count > state.request.mostBytes) {
      state.response.error = fmt::format("The answer is longer than {} bytes", state.request.mostBytes);
      return CURL_WRITEFUNC_ERROR;
    }
    state.response.body.append(bytes, count);
    return count;
  }

  void Release() {
    if (!easy) return;
    std::erase(running, this);
    curl_multi_remove_handle(Multi(), easy);
    curl_easy_cleanup(std::exchange(easy, nullptr));
    curl_slist_free_all(headerLines);
  }

  Request request;
  Clock::time_point deadline;
  bool posts = request.body.has_value();
  int redirects = 0;
  curl_slist* headerLines = nullptr;
};

bool LessIgnoringCase::operator()(std::string_view a, std::string_view b) const {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

bool Transfer::IsDone() const { return !state->easy; }
const Response& Transfer::Result() const { return state->response; }

Transfer Send(Request request) { return Transfer(std::make_shared<Transfer::State>(std::move(request))); }

void Send(Request request, Callback<const Response&> done) {
  // Nobody listens to an empty callback, but the request is still meant to go out.
  waiters.push_back({Send(std::move(request)), done ? std::move(done) : [](const Response&) {}});
}

double LongestSeconds() { return longestSeconds; }

void SetLongestSeconds(double seconds) {
  if (!(seconds > 0 && seconds <= mostLongestSeconds)) {
    throw Error(
        fmt::format("A request's longest time must be above 0 and at most {} s, not {}", mostLongestSeconds, seconds));
  }
  longestSeconds = seconds;
}

Clock::time_point Deadline(double timeOutSeconds) {
  const double seconds = timeOutSeconds > 0 && timeOutSeconds < longestSeconds ? timeOutSeconds : longestSeconds;
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::optional<int64_t> ParseDate(const std::string& text) {
  const int64_t seconds = curl_getdate(text.c_str(), nullptr);
  return seconds < 0 ? std::nullopt : std::optional(seconds);
}

void Poll() {
  if (running.empty()) return;

  int count = 0;
  curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
    (*std::ranges::find(running, message->easy_handle, &Transfer::State::easy))->Finish(message->data.result);
  }

  // A callback may send again, so the list is walked aside.
  for (Waiter& waiter : std::exchange(waiters, {})) {
    if (waiter.transfer.IsDone()) {
      Guarded([&] { waiter.done(waiter.transfer.Result()); });
    } else if (waiter.done) {
      waiters.push_back(std::move(waiter));
    }
  }
}

}  // namespace engine::http
