/*
 * Looks up a row's parts by the names of its children on each call and keeps no state between
 * calls.
 */
#include "ui/computer/RowParts.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/tools/ObjectTree.h"

using namespace engine;

namespace RowParts {

void ShowPicture(const SceneObject& row, Asset<Sprite> picture) {
  // The row must have an Image under this name, as the search result is dereferenced at once.
  Image& image = *GameTool::FindTheChildComponent<Image>(row, "物品图片");
  image.SetEnabled(bool(picture));  // Without a sprite it would be a white square.
  // Moves the handle away, so the test for a picture has to come before this.
  image.SetSprite(std::move(picture));
}

Text& Label(const SceneObject& row, std::string_view name) { return *GameTool::FindTheChildComponent<Text>(row, name); }

void ShowOnlyChild(const SceneObject& parent, int index) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(i == index);
}

std::string TotalText(float total) { return fmt::format("{:.7g}", total); }

}  // namespace RowParts
