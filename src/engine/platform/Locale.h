#pragma once

// The player's regional habits, for what is shown. Parsing, saves and the log never follow them.
namespace engine::platform {

// That of the process's locale, unless one was set.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

}  // namespace engine::platform
