#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class Text;
}  // namespace engine

// What the rows of the shop computer's lists have in common.
namespace RowParts {

void ShowPicture(const engine::SceneObject& row, engine::Asset<engine::Sprite> picture);

engine::Text& Label(const engine::SceneObject& row, std::string_view name);
// Hides the others; an index that no child has hides all.
void ShowOnlyChild(const engine::SceneObject& parent, int index);

// To the digits that a float really holds: "13.2", never "13.200001".
std::string TotalText(float total);

}  // namespace RowParts
