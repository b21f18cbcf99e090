#pragma once

#include <string>

#include "engine/core/Callback.h"

// The shapes in which the SDK answers. Any of them may be left empty.
namespace Vemlo {

using Action = engine::Callback<>;

template <class... Values>
using Answer = engine::Callback<const Values&...>;

// Is told why.
using Failure = Answer<std::string>;

}  // namespace Vemlo
