#include "liveops/ads/RemoteControlData.h"

#include <fmt/format.h>

#include "engine/text/Json.h"
#include "foundation/saves/SavedValues.h"
#include "liveops/ads/AdDayTable.h"

namespace {

// How far the remote side may take each field, both ends included; for a text, how long it may be in bytes. Each
// reach follows from what the field's reader does with it, so that no answer can make the game do what its rules do not
// mean: ask for an advertisement every frame, give gifts without end, or fill the save. A text with a form of its own
// must read as one, whole.
struct FieldReach {
  std::string_view field;
  GameTool::Reach<double> reach;
  bool (*reads)(std::string_view text) = nullptr;
};

bool IsDayAdTable(std::string_view text) { return ReadDayAdTable(text).has_value(); }

constexpr FieldReach fieldReaches[] = {
    // Flags by their names; nothing reads them.
    {"is_show_price", {0, 1}},
    // An element with every position for each day of a year and more: far beyond what pacing needs.
    {"inter_show_level", {0, 16 * 1024}, &IsDayAdTable},
    // From every checkout to more customers than a save ever serves, which switches the rule off.
    {"inter_show_cash_interval", {0, 1'000'000}},
    // An idle player is asked at most once a second, and at least once in a day of idling.
    {"inter_show_stop_timer", {1, 24 * 60 * 60}},
    // Only reported: any time or count that is not negative.
    {"packageBuyTime", {0, 2'147'483'647}},
    // A raise may be free. The slider's top grows with it, and past a hundred it would leave the prices' reach.
    {"maximum_energy_usage_on_set_value", {0, 100}},
    // A minute to a week between gifts: with none, the box would hand out goods at every tap.
    {"free_product_interval", {1, 7 * 24 * 60}},
    // From an offer after every interstitial to none in a lifetime.
    {"noads_interval", {0, 1'000'000}},
    // Up to the most days a save counts.
    {"profit_active_day", {0, 100'000}},
    {"is_must_network", {0, 1}},
    // Every one of the tutorial's steps, with room for blanks.
    {"extra_inter_guide", {0, 256}},
    // Stutter of three frames and more, up to a minute: below that every frame would be reported.
    {"frame_time_threshold", {50, 60'000}},
    // Up to a minute's wait before an interstitial.
    {"show_delay_time", {0, 60'000}},
};

// The fields' longest texts, with every letter escaped, and room for the rest: a longer answer is refused before it is
// read, so that reading it cannot take much memory either.
constexpr size_t longestAnswer = 256 * 1024;

}  // namespace

std::optional<RemoteControlData> RemoteControlData::FromRemote(std::string_view json) {
  if (json.size() > longestAnswer) {
    throw engine::JsonError(fmt::format("The answer is {} bytes long, more than {}", json.size(), longestAnswer));
  }
  const auto answer = engine::JsonValue::Parse(json);
  if (answer.IsNull()) return std::nullopt;
  // Elsewhere null reads as an empty text, as the SDK's records need. Here it is no field's kind, so beyond reach.
  for (const auto& [field, value] : answer.AsObject()) {
    if (value.IsNull() && std::ranges::count(fieldReaches, field, &FieldReach::field) > 0) {
      throw engine::JsonError(field + " is null");
    }
  }
  auto record = engine::FromJsonValue<RemoteControlData>(answer);
  record.CheckReach();
  return record;
}

void RemoteControlData::Describe(engine::JsonFields& json) {
  json("is_show_price", is_show_price);
  json("inter_show_level", inter_show_level);
  json("inter_show_cash_interval", inter_show_cash_interval);
  json("inter_show_stop_timer", inter_show_stop_timer);
  json("packageBuyTime", packageBuyTime);
  json("maximum_energy_usage_on_set_value", maximum_energy_usage_on_set_value);
  json("free_product_interval", free_product_interval);
  json("noads_interval", noads_interval);
  json("profit_active_day", profit_active_day);
  json("is_must_network", is_must_network);
  json("extra_inter_guide", extra_inter_guide);
  json("frame_time_threshold", frame_time_threshold);
  json("show_delay_time", show_delay_time);
}

// Walks the fields as the record writes them, so that a field added without a reach is refused too.
void RemoteControlData::CheckReach() const {
  const engine::JsonValue record = engine::ToJsonValue(*this);
  for (const auto& [field, value] : record.AsObject()) {
    const auto* known = std::ranges::find(fieldReaches, field, &FieldReach::field);
    if (known == std::end(fieldReaches)) throw engine::JsonError(field + " has no reach");
    const GameTool::Reach<double> reach = known->reach;
    if (const auto* text = value.If<std::string>()) {
      if (text->size() > reach.most) {
        throw engine::JsonError(fmt::format("{} is {} bytes long, more than {}", field, text->size(), reach.most));
      }
      if (known->reads && !known->reads(*text)) throw engine::JsonError(field + " does not read whole");
    } else if (!reach.Holds(value.AsNumber())) {
      throw engine::JsonError(fmt::format("{} is {}, beyond {} to {}", field, value.ToJson(), reach.least, reach.most));
    }
  }
}

bool RemoteControlData::InterInTutorialStep(int step) const {
  return std::ranges::count(engine::Split(extra_inter_guide, ','), step, engine::ParseInt) > 0;
}
