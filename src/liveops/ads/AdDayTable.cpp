/*
 * Turns the text of a day table into the set of interstitial positions that hold on a given day of
 * play. ReadDayAdTable splits the text into elements and fails as a whole if one does not read.
 * IsDayTable adds stricter checks on order and known positions, while ExplainDayAdControl
 * tolerates unknown positions and tells of them in its log text.
 */
#include "liveops/ads/AdDayTable.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/text/Parse.h"
#include "liveops/ads/RemoteControlData.h"

using namespace engine;

namespace {

std::optional<int> ReadCount(std::string_view text) {
  const std::optional<int> count = ParseInt(text);
  return count && *count >= 0 ? count : std::nullopt;
}

std::optional<DayAdElement> ReadElement(std::string_view text) {
  const std::vector<std::string> halves = Split(text, '@');
  const std::optional<int> day = ReadCount(halves[0]);
  // Exactly two halves are needed, so "3" and "3@1@2" are refused, while "3@" goes on and yields
  // day 3 with no positions.
  if (halves.size() != 2 || !day) return std::nullopt;
  DayAdElement element{*day};
  if (Trim(halves[1]).empty()) return element;
  for (const std::string& value : Split(halves[1], ',')) {
    const std::optional<int> position = ReadCount(value);
    if (!position) return std::nullopt;
    element.positions.push_back(*position);
  }
  return element;
}

}  // namespace

std::optional<std::vector<DayAdElement>> ReadDayAdTable(std::string_view table) {
  if (Trim(table).empty()) return std::nullopt;
  std::vector<DayAdElement> elements;
  for (const std::string& text : Split(table, ';')) {
    std::optional<DayAdElement> element = ReadElement(text);
    if (!element) return std::nullopt;
    elements.push_back(std::move(*element));
  }
  return elements;
}

bool IsDayTable(std::string_view table) {
  const std::optional<std::vector<DayAdElement>> elements = ReadDayAdTable(table);
  if (!elements) return false;
  const std::vector<E_ADPos> known = EnumValues<E_ADPos>();
  const auto isKnown = [&](int position) { return std::ranges::count(known, static_cast<E_ADPos>(position)) > 0; };
  // Counts are never negative, so 0 lets every first day pass. Equal days pass too, and the later
  // one then wins in ExplainDayAdControl.
  int lastDay = 0;
  for (const DayAdElement& element : *elements) {
    if (element.day < lastDay || !std::ranges::all_of(element.positions, isKnown)) return false;
    lastDay = element.day;
  }
  return true;
}

DayAdControl ExplainDayAdControl(std::string_view table, int playDays) {
  const std::vector<E_ADPos> known = EnumValues<E_ADPos>();
  DayAdControl control;
  bool isFirst = true;
  std::optional<std::vector<DayAdElement>> elements = ReadDayAdTable(table);
  if (!elements) elements = ReadDayAdTable(RemoteControlData().inter_show_level);
  for (const auto& [day, positions] : *elements) {
    // The first element is exempt from the day check, so "5@1" already gives position 1 on day 2.
    // With "0@1;3@2,5", day 2 stops at the second element and keeps {1}, and day 3 gets {2,5}.
    if (!std::exchange(isFirst, false) && day > playDays) {
      control.explanation +=
          fmt::format("云控：由于用户当前天数为第{}天,因此不会使用第{}天后的云控数据\n", playDays, day);
      break;
    }
    // An element replaces the one before it and does not add to it.
    control.positions.clear();
    for (const int value : positions) {
      if (std::ranges::count(known, static_cast<E_ADPos>(value)) > 0) {
        control.positions.insert(static_cast<E_ADPos>(value));
      } else {
        control.explanation += fmt::format("云控：数据错误第【{}】天的数值【{}】找不到对应的ADPos字段\n", day, value);
      }
    }
  }

  control.explanation += "当前显示广告位置：\n";
  for (const E_ADPos position : known) {
    control.explanation +=
        fmt::format("【{}:{}】\n", EnumName(position), control.positions.contains(position) ? "True" : "False");
  }
  control.explanation += '\n';
  return control;
}
