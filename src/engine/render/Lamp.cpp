/*
 * Ties a lamp's colour, range and intensity to named fields.
 */
#include "engine/render/Lamp.h"

namespace engine {

ENGINE_COMPONENT(Lamp);

void Lamp::Describe(Fields& fields) {
  fields("color", color);
  fields("range", range);
  fields("intensity", intensity);
}

}  // namespace engine
