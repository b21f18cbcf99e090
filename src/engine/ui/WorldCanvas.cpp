/*
 * Binds the component's range and density to fields of the same names.
 */
#include "engine/ui/WorldCanvas.h"

namespace engine {

ENGINE_COMPONENT(WorldCanvas);

void WorldCanvas::Describe(Fields& fields) {
  fields("range", range);
  fields("density", density);
}

}  // namespace engine
