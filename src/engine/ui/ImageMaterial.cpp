/*
 * Lists the material's fields and looks up its parameters, adding no entry for a name never set.
 */
#include "engine/ui/ImageMaterial.h"

namespace engine {

void ImageMaterial::Describe(Fields& fields) {
  fields("hole", hole);
  fields("softness", softness);
}

Vec4 ImageMaterial::GetVector(const std::string& name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? Vec4() : found->second;
}

}  // namespace engine
