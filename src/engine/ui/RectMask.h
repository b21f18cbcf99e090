#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Cuts off whatever its descendants draw outside its object's rectangle. The object's own graphics are left whole.
class RectMask final : public Component {};

}  // namespace engine
