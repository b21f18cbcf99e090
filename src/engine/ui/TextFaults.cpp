/*
 * Lays out the texts below the screen canvases, then below the world canvases, and lists each
 * fault found as a line with the text's path and words.
 */
#include "engine/ui/TextFaults.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldCanvas.h"

namespace engine {

std::vector<std::string> FindTextFaults() {
  std::vector<std::string> faults;
  const auto check = [&](const SceneObject& root) {
    for (const Handle<Text>& text : root.GetComponentsInChildren<Text>()) {
      if (!text->IsEnabled()) continue;
      const auto report = [&](std::string_view fault) {
        faults.push_back(fmt::format("{}: \"{}\" {}", text->Object().Path(), text->GetText(), fault));
      };
      // Fitting is judged against the rectangle, so a text without one gets this single fault and
      // skips the rest.
      if (!text->Object().GetRect()) {
        report("has no Rect");
        continue;
      }
      if (text->Overflows()) report("does not fit");
      for (const char32_t code : text->Layout().missing) {
        report(fmt::format("has no glyph for U+{:04X}", static_cast<uint32_t>(code)));
      }
    }
  };
  for (const Handle<Canvas>& canvas : Canvas::Live()) check(canvas->Object());
  for (const WorldCanvas* canvas : WorldCanvas::All()) check(canvas->Object());
  return faults;
}

}  // namespace engine
