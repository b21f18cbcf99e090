#pragma once

#include <string>
#include <string_view>

// What a line of the SDK's log may show of what it carries. A secret is what opens something or tells who the player
// is: a token, key, password, signature, session or cookie, an account's, device's or player's identifier, an address
// on the network. It is known by the name that it is given, and its value is written "***" wherever a line has it as
// name=value or "name": value. An address keeps its scheme, host, path and the names of its query's members: a value
// there hides behind a name that says too little, so every one is masked.
namespace Vemlo::logmask {

inline constexpr std::string_view mask = "***";

bool IsSecretName(std::string_view name);

std::string Masked(std::string_view line);

}  // namespace Vemlo::logmask
