/*
 * Prints each line to standard error at once, then hands it to the subscribers of Written.
 * Exception goes through Write too, which keeps one static list for the exchange under way: a line
 * logged by a subscriber joins that list and is delivered by the outer call instead of recursing.
 */
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

// Ends the exchange when a subscriber answers every line with another.
constexpr size_t mostLinesInOneExchange = 64;

bool IsRichTextTag(std::string_view tag) {
  if (tag.starts_with('/')) tag.remove_prefix(1);
  const std::string_view name = tag.substr(0, tag.find('='));
  // The tags b and i are compared whole, so "b=1" stays text, while "color=#ff0000" and "/color"
  // both come down to the name color.
  return tag == "b" || tag == "i" || name == "size" || name == "color";
}

void Print(const LogEntry& entry) {
  std::string line = WithoutRichText(entry.text);
  if (entry.type != LogType::Log) line = fmt::format("[{}] {}", EnumName(entry.type), line);
  if (entry.type == LogType::Exception) line += fmt::format(" ({})", entry.trace);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void log::Write(LogType type, std::string text, Where where) {
  static std::vector<LogEntry> exchange;
  std::string_view file = where.file_name();
  file.remove_prefix(file.rfind('/') + 1);
  exchange.push_back({type, std::move(text), fmt::format("{}:{}", file, where.line())});
  Print(exchange.back());
  // More than one entry means that a subscriber is logging from inside the loop below, which will
  // deliver this line.
  if (exchange.size() > 1) return;

  // The event gets a copy, since a nested Write may grow the vector and move its entries. The size
  // is read anew each turn to take in such lines.
  for (size_t i = 0; i < std::min(exchange.size(), mostLinesInOneExchange); ++i) Written()(LogEntry(exchange[i]));
  exchange.clear();
}

void log::Exception(const std::exception& error, Where where) {
  // Unqualified, Error would be the function log::Error here.
  const auto* ours = dynamic_cast<const engine::Error*>(&error);
  Write(LogType::Exception, error.what(), ours ? ours->where : where);
}

Event<const LogEntry&>& log::Written() {
  static Event<const LogEntry&> written;
  return written;
}

std::string WithoutRichText(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t end = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (end != std::string_view::npos && IsRichTextTag(text.substr(i + 1, end - i - 1))) {
      i = end;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace engine
