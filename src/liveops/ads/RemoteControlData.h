#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class JsonFields;
}

// What the remote configuration can change without a new build. With no answer the game plays by these defaults.
//
// Every field has a reach, listed beside the record in RemoteControlData.cpp: what the remote side may set it to
// without steering the game beyond what its rules mean. A record with any field beyond its reach is refused whole.
struct RemoteControlData {
  void Describe(engine::JsonFields& json);

  // The record that an answer of the remote side holds, or none for JSON null. Throws a JsonError when the answer is
  // no such record, is longer than any record within reach, or has a field that is null or beyond its reach.
  static std::optional<RemoteControlData> FromRemote(std::string_view json);
  // Throws a JsonError that names the first field beyond its reach.
  void CheckReach() const;

  bool InterInTutorialStep(int step) const;
  float ShowDelaySeconds() const { return static_cast<float>(show_delay_time) / 1000; }

  int is_show_price = 0;                               // Only reported.
  std::string inter_show_level = "0@0,1,2,3,4,5,6,7";  // The day table: see AdDayTable.h.
  int inter_show_cash_interval = 5;                    // Checkouts that pass before the checkout rule fires.
  float inter_show_stop_timer = 30;                    // Idle seconds before an interstitial.
  int packageBuyTime = 0;                              // Only reported.
  int maximum_energy_usage_on_set_value = 6;           // The most that raising a price can cost.
  int free_product_interval = 5;                       // Minutes between two free gift boxes.
  int noads_interval = 2;                              // Interstitials between two offers to remove them.
  int profit_active_day = 1;                           // The first game day of the profit contest.
  int is_must_network = 0;                             // Only reported.
  std::string extra_inter_guide;                       // Tutorial steps that an interstitial may follow: "3,7".
  int frame_time_threshold = 1000;                     // Milliseconds from which a frame is reported.
  int show_delay_time = 0;                             // Milliseconds added before a screen's interstitial.
};
