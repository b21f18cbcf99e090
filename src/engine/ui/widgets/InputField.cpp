/*
 * Edits one line of UTF-8 text. While the field is focused, OnUpdate polls the keyboard and sends
 * changes through SetText, which relies on SetTextSilently to cut and show them and then announces
 * a real change. Show derives label, placeholder and caret from the text and the focus, so it must
 * run after either changes.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/PointerRouter.h"

namespace engine {
namespace {

constexpr double blinkSeconds = 1;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string FirstCharacters(const std::string& text, int count) {
  // The count falls only at the start of a character, and the cut comes at the start of the one
  // after the last wanted. A text with fewer characters stays whole.
  return {text.begin(), std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- == 0; })};
}

}  // namespace

ENGINE_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("text", text);
  fields("characterLimit", characterLimit);
  fields("label", label);
  fields("placeholder", placeholder);
  fields("caret", caret);
}

void InputField::SetText(const std::string& wanted) {
  const std::string before = text;
  SetTextSilently(wanted);
  // Compared after the cut, so typing at the limit announces nothing. Listeners get a copy, which
  // stays as it is if one of them sets the text again.
  if (text != before) onValueChanged(std::string(text));
}

void InputField::SetTextSilently(const std::string& wanted) {
  text = characterLimit > 0 ? FirstCharacters(wanted, characterLimit) : wanted;
  // Restarts the blinking, so the caret is visible right after an edit.
  blinkStart = time::RealNow();
  Show();
}

void InputField::OnDisable() {
  Widget::OnDisable();
  EndEdit();
}

void InputField::OnUpdate() {
  Widget::OnUpdate();
  if (!focused) return;
  // Keys are read before the edit can end, so what was typed in the same frame as Enter is kept.
  ReadKeys();
  Show();
  if (input::WasPressed(input::Key::Enter) || input::WasPressed(input::Key::Escape) || WasTouchedElsewhere()) EndEdit();
}

void InputField::OnPointerClick(const PointerData& /*pointer*/) {
  focused = IsUsable();
  blinkStart = time::RealNow();
}

void InputField::ReadKeys() {
  std::string edited = text + input::TypedText();
  if (input::WasPressed(input::Key::Backspace) && !edited.empty()) {
    // Removes a whole character, however many bytes it has.
    edited = FirstCharacters(edited, static_cast<int>(std::ranges::count_if(edited, StartsCharacter)) - 1);
  }
  if (edited != text) SetText(edited);
}

bool InputField::WasTouchedElsewhere() const {
  return std::ranges::any_of(pointers::Presses(),
                             [this](const pointers::Press& press) { return press.pressed != Object(); });
}

void InputField::EndEdit() {
  // The focus is cleared first, so a handler that disables the field does not end the edit twice.
  if (!std::exchange(focused, false)) return;
  Show();
  onEndEdit(std::string(text));
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(text.empty());
  if (!label) return;
  label->SetRichText(false);
  label->SetText(text);

  // While typing, the end of the line stays in view.
  const float width = label->PreferredWidth();
  const float room = label->Object().Parent()->GetRect()->Size().x - (caret ? caret->Size().x : 0);
  // A text 250 wide in a room of 200 moves by -50 while it is edited. Without focus it returns to
  // 0 and shows its beginning.
  const float shift = focused ? std::min(0.0f, room - width) : 0;
  RectTransform& line = label->GetRect();
  line.SetSize({std::max(std::ceil(width), room), line.Size().y});
  line.SetAnchoredPosition({shift, line.AnchoredPosition().y});
  if (!caret) return;
  caret->SetAnchoredPosition({shift + width, caret->AnchoredPosition().y});
  caret->Object().SetActive(focused && std::fmod(time::RealNow() - blinkStart, blinkSeconds) < blinkSeconds / 2);
}

}  // namespace engine
