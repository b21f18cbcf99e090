#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Json.h"
#include "foundation/saves/SavedValues.h"

// Whole records in the store: JSON, or the hand-made texts with separators of the older keys. Each is read through
// ReadSaved, so that whatever the game never writes there is told once, with its key, and taken as absent.
namespace GameTool {

// What a record's members may hold, checked as the record is read, so that damage to one member costs only that
// member. A JSON record that declares
//   void KeepInReach(RecordReach& reach);
// names each member with its reach there; a member beyond it takes the value given, and the record is written again
// as it was taken. A reader of a hand-made text may be given one too. All that one record held is told in one line.
class RecordReach {
 public:
  explicit RecordReach(std::string_view key) : key(key) {}

  template <class Number, class Within>
  void operator()(std::string_view member, Number& value, Reach<Within> reach, Number taken) {
    if (reach.Holds(value)) return;
    Add(member, fmt::format("{}, which no play reaches", value), fmt::format("{}", taken));
    value = taken;
  }
  // For a piece that the game never writes so, such as a part of a hand-made text: "the text \"x\"".
  void Damage(std::string_view member, std::string_view what, std::string_view taken) {
    Add(member, fmt::format("{}, which the game never saves there", what), taken);
  }
  bool Found() const { return !pieces.empty(); }
  // Logs what was found, if anything, as the damage of the record's key.
  void Tell() const;

 private:
  void Add(std::string_view member, std::string_view what, std::string_view taken);

  std::string key;
  std::vector<std::string> pieces;
};

namespace detail {

bool SaveJson(std::string_view key, const std::function<std::string()>& write);
// Gives `read` the saved text, which answers whether it is what the game writes there; a refusal, a thrown Error or a
// value of another kind is told and deleted. False when there was nothing to read.
bool ReadText(std::string_view key, const std::function<bool(std::string_view)>& read);

template <class Record>
bool KeepInReach(std::string_view key, Record& record) {
  RecordReach reach(key);
  if constexpr (requires { record.KeepInReach(reach); }) {
    record.KeepInReach(reach);
  } else if constexpr (requires { record->KeepInReach(reach); }) {
    if (record) record->KeepInReach(reach);
  }
  reach.Tell();
  return reach.Found();
}

}  // namespace detail

// The record under `key`, or none when it is absent or damaged. `read` makes the record of the saved text and answers
// none, or throws an Error, when the text is not what the game writes there. One that can take what is whole and leave
// out the rest is given a RecordReach as well, to tell the rest.
template <class Record, class Read>
std::optional<Record> ReadSaved(std::string_view key, Read&& read) {
  std::optional<Record> record;
  detail::ReadText(key, [&](std::string_view text) {
    if constexpr (std::is_invocable_v<Read&, std::string_view, RecordReach&>) {
      RecordReach reach(key);
      record = read(text, reach);
      reach.Tell();
    } else {
      record = read(text);
    }
    return record.has_value();
  });
  return record;
}

// False, with a line in the log, when nothing was written.
template <class Record>
bool SaveDataObj(const Record& record, std::string_view key) {
  return detail::SaveJson(key, [&] { return engine::ToJson(record); });
}

// A new record when the key is absent or damaged. JSON's null is a new record too, as the writer of an absent one.
template <class Record>
Record LoadDataObj(std::string_view key) {
  std::optional<Record> record =
      ReadSaved<Record>(key, [](std::string_view json) { return std::optional(engine::FromJson<Record>(json)); });
  if (record && detail::KeepInReach(key, *record)) SaveDataObj(*record, key);
  return std::move(record).value_or(Record{});
}

}  // namespace GameTool
