#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/text/JsonValue.h"
#include "foundation/config/SharedEnums.h"

// How the game reaches analytics, advertisements and the vibrator. A `scene` only labels the report.
namespace GameTool {

// SdkReport("Game", {{"game_action", "buy"}, {"game_day", day}})
void SdkReport(const std::string& eventName, const engine::JsonObject& items);

// Shows an interstitial if the remote configuration allows it there and one is ready.
void SdkInter(const std::string& scene, E_ADPos placement);
// Shows a rewarded video, or the tip that none is ready. A failed or cancelled one runs nothing.
void SdkRewordAD(const std::string& scene, engine::Callback<> onSuccess);

void PhoneVibrate(int milliseconds);

}  // namespace GameTool
