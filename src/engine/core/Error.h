#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace engine {

// What the engine and the game throw. It remembers where, for the log.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message, std::source_location where = std::source_location::current())
      : runtime_error(message), where(where) {}

  std::source_location where;
};

}  // namespace engine
