#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The options of a program. Each writes to a variable, which keeps its value when the option is not given. A name
// without dashes is a required word.
class CommandLine {
 public:
  CommandLine(std::string description, std::string version = "");

  void Flag(std::string name, bool& value, std::string help);
  void Option(std::string name, std::string& value, std::string help);
  void Option(std::string name, std::filesystem::path& value, std::string help);
  void Option(std::string name, int& value, std::string help);
  void Option(std::string name, int64_t& value, std::string help);
  void Option(std::string name, float& value, std::string help);
  // WxH, each from 320x240 to 8192x8192.
  void Option(std::string name, glm::ivec2& value, std::string help);
  // X,Y,Z.
  void Option(std::string name, std::optional<Vec3>& value, std::string help);

  // Also hands every error that `run` throws to `show`, in the words that standard error gets, for whoever has no
  // terminal. Mistakes in the arguments are not shown: only someone at a terminal can make them.
  void ShowFailuresWith(std::function<void(const std::string&)> show);

  // Reads the arguments and calls `run`; the result is the exit code. A mistake, or an error that `run` throws, is
  // one line on standard error.
  int Run(int argc, char** argv, const std::function<int()>& run) const;

 private:
  struct Entry {
    std::string name;
    std::string form;  // Empty for a flag.
    std::string help;
    std::function<bool(const std::string&)> read;
  };

  template <class T, class Parse>
  void Add(std::string name, std::string form, std::string help, T& value, Parse parse);

  std::string description;
  std::string version;
  std::vector<Entry> entries;
  std::function<void(const std::string&)> showFailure;
};

}  // namespace engine
