/*
 * Runs an HTTP server on a background thread for tests of real requests. Serve stores a reply by
 * path, and the server's threads look it up and record what they received. One mutex guards the
 * replies, the record and the closing flag, because the test uses them at the same time. Closing
 * wakes the replies that are being held back.
 */
#include "support/WebServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "support/Frames.h"

namespace test {

using namespace std::chrono_literals;

namespace {
constexpr const char* loopback = "127.0.0.1";
}

struct WebServer::State {
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    received.push_back(
        {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
    // Looked up by path without the query, though the record keeps both. It is a copy because the
    // wait below gives up the lock, and Serve may replace the entry meanwhile.
    const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
    // Waiting releases the mutex, so other requests are still answered.
    if (reply.never) closingChanged.wait(lock, [&] { return closing; });
    response.status = reply.status;
    response.body = reply.body;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    // The library calls Dribble again and again until it returns false.
    if (reply.dribble) response.set_chunked_content_provider("text/plain", std::bind_front(&State::Dribble, this));
  }

  bool Dribble(size_t /*offset*/, httplib::DataSink& sink) {
    std::unique_lock lock(mutex);
    if (closingChanged.wait_for(lock, 1s, [&] { return closing; })) return false;
    // A write may block on a slow client, and must not hold the lock while it does.
    lock.unlock();
    return sink.write("x", 1);
  }

  httplib::Server server;
  std::thread listener;
  int port = 0;

  std::mutex mutex;
  std::condition_variable closingChanged;
  bool closing = false;
  std::map<std::string, Reply> replies;
  std::vector<Received> received;
};

WebServer::WebServer() : state(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1,localhost", 1);  // A proxy of the developer's could not reach this server.

  const auto answer = std::bind_front(&State::Answer, state.get());
  // Post has several overloads, so the handler's type must be spelled out.
  state->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  state->server.set_keep_alive_max_count(1);  // An idle connection would hold up stopping.
  // Binding before the thread starts makes the port known to Url, and letting the system choose it
  // keeps parallel tests apart.
  state->port = state->server.bind_to_any_port(loopback);
  if (state->port < 0) throw std::runtime_error("Cannot listen on the loopback address");
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
  {
    const std::lock_guard lock(state->mutex);
    // Must come before stop and join: a handler still waiting for this flag would keep the
    // listener from ending.
    state->closing = true;
  }
  state->closingChanged.notify_all();
  state->server.stop();
  state->listener.join();
}

std::string WebServer::Serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(state->mutex);
  state->replies[path] = std::move(reply);
  return Url(path);
}

std::string WebServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", loopback, state->port, path);
}

std::vector<WebServer::Received> WebServer::Requests() const {
  const std::lock_guard lock(state->mutex);
  return state->received;
}

bool RunUntilAnswered(const std::function<bool()>& condition) {
  // The deadline uses the real clock, since frames here can run faster than game time.
  for (const auto deadline = std::chrono::steady_clock::now() + 10s; !condition(); RunFrames()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace test
