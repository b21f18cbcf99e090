#pragma once

#include <functional>
#include <string_view>

#include "engine/assets/DataNode.h"

namespace engine {

// Works out a formula of numbers, names, + - * / %, brackets and sin, cos (in degrees), floor, abs, sqrt and noise
// (a fixed scatter from 0 to 1). Mistakes are reported at `place`.
double Evaluate(std::string_view formula, const DataNode& place,
                const std::function<double(std::string_view name)>& valueOf);

// How many characters at the start of `text` are a name.
size_t NameLength(std::string_view text);

}  // namespace engine
