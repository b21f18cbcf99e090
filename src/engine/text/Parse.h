#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Each reads the whole text, but for spaces around it, and ignores the locale. A number must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

std::string_view Trim(std::string_view text);
// Empty pieces are kept: "a,,b" has three and "" has one.
std::vector<std::string> Split(std::string_view text, char separator);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
