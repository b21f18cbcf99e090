#include "engine/render/Material.h"

namespace engine {

ENGINE_ASSET(Material);

}  // namespace engine
