#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/text/Json.h"

// Whole records in the store, as JSON under one key.
namespace GameTool {
namespace detail {

bool SaveJson(std::string_view key, const std::function<std::string()>& write);
void LoadJson(std::string_view key, const std::function<void(std::string_view)>& read);

}  // namespace detail

// False, with a line in the log, when nothing was written.
template <class Record>
bool SaveDataObj(const Record& record, std::string_view key) {
  return detail::SaveJson(key, [&] { return engine::ToJson(record); });
}

// A new record when the key is absent or unreadable; the latter is logged and the text is left as it is.
template <class Record>
Record LoadDataObj(std::string_view key) {
  Record record{};
  detail::LoadJson(key, [&](std::string_view json) { record = engine::FromJson<Record>(json); });
  return record;
}

}  // namespace GameTool
