#pragma once

#include <string>

#include "engine/text/Format.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"

namespace engine {

// Words in a rectangle: Latin, Chinese and emoji, with the tags <b>, <i>, <size=40> and <color=#RRGGBB>. It wraps, and
// shrinks as far as `minSize` where it would not fit.
//
//   Text: {text: "12:00", size: 48}
//   Text: {key: ui.ok, color: white, outline: 4, outlineColor: $ink, shadow: {offset: [0, -3]}}
//   Text: {key: ui.story, align: top-left, minSize: 28, lineSpacing: 1.1}
//   Text: {key: item_3, table: ItemNameTable}
//
// With a `key` it follows the language, and shows the table's text as it stands until it is given arguments.
// `align` is any of left, right, top, bottom and center joined by "-".
class Text final : public Graphic {
 public:
  Text();

  void Describe(Fields& fields) override;
  void OnFieldsChanged() override;

  // What it shows, with its tags.
  const std::string& GetText() const;
  // From then on it has no key.
  void SetText(std::string newText);

  // A key that the table lacks is logged as an error and shown as it is.
  const std::string& Key() const { return key; }
  void SetKey(std::string newKey);
  void SetTable(std::string name);
  // For the places in the key's text (see Format.h): SetArguments({day, Named("total", money)}).
  void SetArguments(FormatArguments newArguments);
  // Adds or replaces one named argument.
  void SetArgument(std::string name, FormatArgument value);

  float FontSize() const { return style.size; }
  void SetFontSize(float size) { style.size = size; }
  void SetRichText(bool on) { style.rich = on; }

  void SetOutlineColor(Color color) { outlineColor = color; }
  void SetOutlineWidth(float width) { outline = width; }

  // At the full size; the width is that of the longest line without wrapping.
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;

  // The lines as they are shown in the rectangle.
  const TextLayout& Layout() const;
  // True when it does not fit even at its least size.
  bool Overflows() const;

  void Paint(const Painter& painter) const override;

 private:
  // Keeps a layout until something that it was made from changes.
  class Memo {
   public:
    const TextLayout& Get(const std::string& text, const TextStyle& style, const TextBox& box);

   private:
    std::string text;
    TextStyle style;
    TextBox box;
    std::optional<TextLayout> layout;
  };

  std::string Translate() const;
  TextBox Box() const;

  std::string text;
  std::string key;
  std::string table = "GameStringTable";
  FormatArguments arguments;
  mutable std::string translation;
  mutable std::string translatedInto;  // A language's code; empty when the translation is stale.

  TextStyle style;
  std::optional<float> minSize;  // Without one, a little over half the size.
  bool wrap = true;
  Alignment align;
  float outline = 0;
  Color outlineColor;
  std::optional<Shadow> shadow;

  mutable Memo shown, unwrapped, wrapped;
};

}  // namespace engine
