#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "engine/scene/Component.h"

namespace test {

// An empty folder of this case's own, removed when the process ends.
const std::filesystem::path& TempFolder();

// Puts a file in front of the repository's assets, such as "Scenes/Tiny.scene.yaml".
void WriteAsset(const std::string& file, const std::string& content);

// A live object from a template's YAML.
engine::SceneObject& Make(const std::string& yaml, engine::Handle<engine::SceneObject> parent = nullptr);

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, decltype(arg)(expected)) <= tolerance; }

}  // namespace test

namespace glm {
template <length_t Length, qualifier Q>
void PrintTo(const vec<Length, float, Q>& vector, std::ostream* out) {
  for (length_t i = 0; i < Length; ++i) *out << (i ? ", " : "(") << vector[i];
  *out << ')';
}
}  // namespace glm
