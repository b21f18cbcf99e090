#pragma once

#include <string>

#include "engine/core/Callback.h"

// Takes a translated text: `{this, &Sign::OnNameChanged}`. Its owner is held weakly.
using StringListener = engine::Callback<const std::string&>;
