#include "liveops/ads/AdDayTable.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/text/Parse.h"
#include "liveops/ads/RemoteControlData.h"

using namespace engine;

namespace {

struct Element {
  int day = 0;
  std::vector<int> positions;
};

std::optional<Element> ReadElement(std::string_view text) {
  const std::vector<std::string> halves = Split(text, '@');
  const auto day = ParseInt(halves[0]);
  if (halves.size() != 2 || !day) return std::nullopt;
  Element element{*day};
  for (const std::string& value : Split(halves[1], ',')) {
    const auto position = ParseInt(value);
    if (!position) return std::nullopt;
    element.positions.push_back(*position);
  }
  return element;
}

std::vector<Element> ReadTable(std::string_view table) {
  std::vector<Element> elements;
  for (const std::string& text : Split(table, ';')) {
    if (auto element = ReadElement(text)) elements.push_back(std::move(*element));
  }
  return elements.empty() ? ReadTable(RemoteControlData().inter_show_level) : elements;
}

}  // namespace

bool IsDayTable(std::string_view table) {
  const std::vector<E_ADPos> known = EnumValues<E_ADPos>();
  const auto isKnown = [&](int position) { return std::ranges::count(known, static_cast<E_ADPos>(position)) > 0; };
  int lastDay = 0;
  for (const std::string& text : Split(table, ';')) {
    const std::optional<Element> element = ReadElement(text);
    if (!element || element->day < lastDay || !std::ranges::all_of(element->positions, isKnown)) return false;
    lastDay = element->day;
  }
  return true;
}

DayAdControl ExplainDayAdControl(std::string_view table, int playDays) {
  const std::vector<E_ADPos> known = EnumValues<E_ADPos>();
  DayAdControl control;
  bool isFirst = true;
  for (const auto& [day, positions] : ReadTable(table)) {
    if (!std::exchange(isFirst, false) && day > playDays) {
      control.explanation +=
          fmt::format("云控：由于用户当前天数为第{}天,因此不会使用第{}天后的云控数据\n", playDays, day);
      break;
    }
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
