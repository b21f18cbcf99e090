#include "liveops/ads/RemoteControlData.h"

#include "engine/text/Json.h"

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

bool RemoteControlData::InterInTutorialStep(int step) const {
  return std::ranges::count(engine::Split(extra_inter_guide, ','), step, engine::ParseInt) > 0;
}
