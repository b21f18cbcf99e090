/*
 * Finds the words to show and lays them out. A key is translated when the text is first asked for
 * and kept until the language changes or a setter clears translatedInto; without a key the plain
 * text is used. Each layout query starts from GetText, so a change of words or style reaches it
 * without a separate signal.
 */
#include "engine/ui/Text.h"

#include "engine/scene/RectTransform.h"
#include "engine/text/StringTables.h"

namespace engine {
namespace {

constexpr Color ink{0.169f, 0.227f, 0.290f};
constexpr float defaultLeastScale = 0.55f;

Error MissingKey(std::string_view table, std::string_view key) {
  return Error(fmt::format("{} has no text '{}'", table, key));
}

}  // namespace

ENGINE_COMPONENT(Text);

Text::Text() : Graphic(ink, false), outlineColor(ink) {}

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", text);
  fields("key", key);
  fields("table", table);
  fields("size", style.size);
  fields("minSize", minSize);
  fields("wrap", wrap);
  fields("align", align);
  fields("lineSpacing", style.lineSpacing);
  fields("bold", style.bold);
  fields("rich", style.rich);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
  fields("shadow", shadow);
}

void Text::OnFieldsChanged() {
  translatedInto.clear();
  if (style.size <= 0) throw Error("a text's size must be above 0");
  // Reports a wrong key when the fields are read, whereas GetText falls back to showing the key.
  if (!key.empty() && !strings::Find(table, key)) throw MissingKey(table, key);
}

const std::string& Text::GetText() const {
  if (key.empty()) return text;
  if (translatedInto != strings::CurrentLanguage().code) {
    // Noted before the attempt, so a translation that fails is not tried again on every call.
    translatedInto = strings::CurrentLanguage().code;
    if (!Guarded([this] { translation = Translate(); })) translation = key;
  }
  return translation;
}

std::string Text::Translate() const {
  const std::string* pattern = strings::Find(table, key);
  if (!pattern) throw MissingKey(table, key);
  return arguments.empty() ? *pattern : FormatWith(*pattern, arguments);
}

void Text::SetText(std::string newText) {
  text = std::move(newText);
  // While a key is set, GetText ignores the plain text.
  key.clear();
}

void Text::SetKey(std::string newKey) {
  key = std::move(newKey);
  translatedInto.clear();
}

void Text::SetTable(std::string name) {
  table = std::move(name);
  translatedInto.clear();
}

void Text::SetArguments(FormatArguments newArguments) {
  arguments = std::move(newArguments);
  translatedInto.clear();
}

void Text::SetArgument(std::string name, FormatArgument value) {
  // Replaces an argument of the same name, which moves to the end of the list.
  std::erase_if(arguments, [&](const FormatArgument& argument) { return argument.name == name; });
  arguments.push_back(Named(std::move(name), std::move(value)));
  translatedInto.clear();
}

// Width, height and the shown layout have a memo each, so that asking for one does not throw out
// another.
float Text::PreferredWidth() const { return unwrapped.Get(GetText(), style, {}).size.x; }

float Text::PreferredHeight(float width) const {
  return wrapped.Get(GetText(), style, {.size = {width, TextBox::endless}, .wrap = wrap}).size.y;
}

const TextLayout& Text::Layout() const { return shown.Get(GetText(), style, Box()); }

bool Text::Overflows() const { return !Layout().fits; }

TextBox Text::Box() const {
  // A least size of 20 for a text of 40 allows shrinking to 0.5.
  return {.size = GetRect().Size(), .wrap = wrap, .leastScale = minSize ? *minSize / style.size : defaultLeastScale};
}

const TextLayout& Text::Memo::Get(const std::string& newText, const TextStyle& newStyle, const TextBox& newBox) {
  // Compares all the inputs, so callers need not announce changes. The returned reference is to
  // the memo's own layout, which the next call with other inputs replaces.
  if (!layout || text != newText || style != newStyle || box != newBox) {
    layout = LayOutText(newText, newStyle, newBox);
    text = newText;
    style = newStyle;
    box = newBox;
  }
  return *layout;
}

}  // namespace engine
