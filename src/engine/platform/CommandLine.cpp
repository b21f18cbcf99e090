/*
 * Collects typed options as entries, each with a closure that parses text into the caller's
 * variable, and lets CLI11 match them to the arguments. Run builds the parser, fills the variables
 * and only then calls the program's own function. The entries refer to the variables, so these
 * must outlive every Run. Exit codes tell mistakes in the arguments (2) from failures while
 * running (1).
 */
#include "engine/platform/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/text/Parse.h"

namespace engine {
namespace {

std::optional<std::string> ParseWord(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

std::optional<glm::ivec2> ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // A side that is no number becomes 0, which the range check then refuses.
  const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
  // Clamping changes any size out of range: 200x720 becomes 320x720, no longer equals the input
  // and is refused.
  return size == glm::clamp(size, {320, 240}, {8192, 8192}) ? std::optional(size) : std::nullopt;
}

std::optional<Vec3> ParsePoint(const std::string& text) {
  const std::vector<std::string> numbers = Split(text, ',');
  // All three are checked first, since the dereferences below need a value in each.
  if (numbers.size() != 3 || !std::ranges::all_of(numbers, [](auto& one) { return ParseFloat(one).has_value(); })) {
    return std::nullopt;
  }
  return Vec3(*ParseFloat(numbers[0]), *ParseFloat(numbers[1]), *ParseFloat(numbers[2]));
}

}  // namespace

CommandLine::CommandLine(std::string description, std::string version)
    : description(std::move(description)), version(std::move(version)) {}

template <class T, class Parse>
void CommandLine::Add(std::string name, std::string form, std::string help, T& value, Parse parse) {
  // A failed parse leaves the variable as it was and reports false, which Run turns into an error.
  entries.push_back({std::move(name), std::move(form), std::move(help), [&value, parse](const std::string& text) {
                       const auto parsed = parse(text);
                       if (parsed) value = *parsed;
                       return parsed.has_value();
                     }});
}

// The empty form marks a flag, which takes no text of its own; Run feeds it "true".
void CommandLine::Flag(std::string name, bool& value, std::string help) { Add(name, "", help, value, ParseBool); }
void CommandLine::Option(std::string name, std::string& value, std::string help) {
  Add(name, "NAME", help, value, ParseWord);
}
void CommandLine::Option(std::string name, std::filesystem::path& value, std::string help) {
  Add(name, "PATH", help, value, ParseWord);
}
void CommandLine::Option(std::string name, int& value, std::string help) { Add(name, "N", help, value, ParseInt); }
void CommandLine::Option(std::string name, int64_t& value, std::string help) {
  Add(name, "N", help, value, ParseInt64);
}
void CommandLine::Option(std::string name, float& value, std::string help) { Add(name, "N", help, value, ParseFloat); }
void CommandLine::Option(std::string name, glm::ivec2& value, std::string help) {
  Add(name, "WxH (320x240 to 8192x8192)", help, value, ParseSize);
}
void CommandLine::Option(std::string name, std::optional<Vec3>& value, std::string help) {
  Add(name, "X,Y,Z", help, value, ParsePoint);
}

void CommandLine::ShowFailuresWith(std::function<void(const std::string&)> show) { showFailure = std::move(show); }

int CommandLine::Run(int argc, char** argv, const std::function<int()>& run) const {
  const std::string program = std::filesystem::path(argv[0]).filename();
  CLI::App parser(description, program);
  if (!version.empty()) parser.set_version_flag("--version", version);
  for (const Entry& entry : entries) {
    if (entry.form.empty()) {
      parser.add_flag_callback(
          entry.name, [&entry] { entry.read("true"); }, entry.help);
      continue;
    }
    const auto read = [&entry](const std::string& text) {
      // Thrown from within `parse`, so it ends in the handler for mistakes, like the parser's own
      // errors.
      if (!entry.read(text))
        throw CLI::ValidationError(entry.name, fmt::format("expected {}, not '{}'", entry.form, text));
    };
    parser.add_option_function<std::string>(entry.name, read, entry.help)
        ->type_name(entry.form)
        ->required(!entry.name.starts_with('-'));
  }

  try {
    parser.parse(argc, argv);
    return run();
  } catch (const CLI::Success& helpOrVersion) {
    // The parser reports help and version by throwing. Success is itself a CLI::Error, so it has
    // to be caught before that, or asking for help would count as a mistake.
    return parser.exit(helpOrVersion);
  } catch (const CLI::Error& mistake) {
    fmt::print(stderr, "{}: {} (see --help)\n", program, mistake.what());
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program, error.what());
    // Reached only by errors that are not the parser's, and skipped when no function was set.
    if (showFailure) showFailure(error.what());
    return 1;
  }
}

}  // namespace engine
