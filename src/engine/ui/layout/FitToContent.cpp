/*
 * Fit measures the content along one axis, keeps the raw measure, and sets the rectangle's length
 * within the limits. For texts, a check in each late update compares against that measure and asks
 * for a new layout when it differs.
 */
#include "engine/ui/layout/FitToContent.h"

#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

ENGINE_COMPONENT(FitToContent);

void FitToContent::Describe(Fields& fields) {
  fields("width", fits[widthAxis]);
  fields("height", fits[heightAxis]);
  fields("minWidth", least.x);
  fields("minHeight", least.y);
  fields("maxWidth", most.x);
  fields("maxHeight", most.y);
}

void FitToContent::Fit(LayoutAxis axis) {
  text = GetComponent<Text>();
  if (!fits[axis]) return;
  measured[axis] = ContentLength(axis);
  // The lower limit wins if the two cross: least 200 and most 100 give 200.
  SetLength(*Object().GetRect(), axis, std::max(least[axis], std::min(measured[axis], most[axis])));
}

// A text gives no notice: what it says also changes with the language and with clips. It remembers its measures.
void FitToContent::OnLateUpdate() {
  if (!text) return;
  for (const LayoutAxis axis : {widthAxis, heightAxis}) {
    // Compares unclamped lengths; against the clamped size, a text beyond its limit would ask for
    // a rebuild each frame.
    if (fits[axis] && ContentLength(axis) != measured[axis]) MarkDirty();
  }
}

float FitToContent::ContentLength(LayoutAxis axis) const {
  const float width = Object().GetRect()->Size().x;
  // The height depends on the current width, so the width has to be fitted first.
  if (text) return std::ceil(axis == widthAxis ? text->PreferredWidth() : text->PreferredHeight(width));
  // Without a text, the object must carry a layout group.
  return GetComponent<LayoutGroup>()->PreferredLength(axis);
}

}  // namespace engine
