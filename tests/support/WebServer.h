#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A real HTTP server on the loopback address, on threads of its own. A path that it was not given answers 404.
class WebServer {
 public:
  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    bool never = false;    // Keeps the client waiting for as long as the server lives.
    bool dribble = false;  // Sends one byte a second for as long as the server lives.
  };
  struct Received {
    std::string method;
    std::string target;  // The path with its query.
    std::map<std::string, std::string> headers;
    std::string body;
  };

  WebServer();
  ~WebServer();

  // Answers the path's full address.
  std::string Serve(const std::string& path, Reply reply);
  std::string Url(const std::string& path = "") const;
  std::vector<Received> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

// Runs frames while real time passes, which a request needs. False after ten seconds.
[[nodiscard]] bool RunUntilAnswered(const std::function<bool()>& condition);

}  // namespace test
