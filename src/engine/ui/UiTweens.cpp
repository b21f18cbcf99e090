/*
 * Builds tweens by joining a getter and a setter on one component with a target value. Fades and
 * colour changes also supply the opacity still to be covered; typing instead runs a progress from
 * 0 to 1 and looks up a prefix of the words in a table made beforehand. The lambdas refer to the
 * component without owning it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::tween {
namespace {

// UTF-8 bytes of the form 10xxxxxx go on with a character and never start one.
bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

// The lengths at which the words can be cut: nothing, and then after each character that shows.
std::vector<size_t> CutsOf(std::string_view words) {
  std::vector<size_t> cuts{0};
  for (size_t at = 0; at < words.size();) {
    const size_t tagEnd = words[at] == '<' ? words.find('>', at) : std::string_view::npos;
    if (tagEnd != std::string_view::npos && WithoutRichText(words.substr(at, tagEnd + 1 - at)).empty()) {
      at = tagEnd + 1;
      continue;
    }
    at = std::find_if_not(words.begin() + at + 1, words.end(), ContinuesCharacter) - words.begin();
    cuts.push_back(at);
  }
  // Closing tags add no cut, so the last cut is moved to the end: "<b>Hi</b>" gives 0, 4, 5, and
  // the 5 becomes 9.
  cuts.back() = words.size();
  return cuts;
}

}  // namespace

Tween ColorTo(Graphic& graphic, Color color, float seconds) {
  const auto get = [&graphic] { return graphic.GetColor().ToVec4(); };
  const auto set = [&graphic](Vec4 value) { graphic.SetColor(Color::FromVec4(value)); };
  // All four channels move, but only the distance in alpha is reported as the change of opacity.
  return Property(graphic, color.ToVec4(), seconds, get, set).Changing(Look::Opacity, [&graphic, color] {
    return std::abs(graphic.GetColor().a - color.a);
  });
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  const auto get = [&graphic] { return graphic.GetColor().a; };
  return Property(graphic, alpha, seconds, get, std::bind_front(&Graphic::SetAlpha, &graphic))
      .Changing(Look::Opacity, [get, alpha] { return std::abs(get() - alpha); });
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  const auto get = [&group] { return group.alpha; };
  return Property(group, alpha, seconds, get, [&group](float value) { group.alpha = value; })
      .Changing(Look::Opacity, [get, alpha] { return std::abs(get() - alpha); });
}

Tween FillTo(Image& image, float amount, float seconds) {
  return Property(image, amount, seconds, std::bind_front(&Image::FillAmount, &image),
                  std::bind_front(&Image::SetFillAmount, &image));
}

Tween TypeIn(Text& text, std::string words, float seconds) {
  return Value(text, 0, 1, seconds, [&text, words, cuts = CutsOf(words)](float progress) {
    // With cuts 0, 4 and 9, a progress of 0.5 picks index 1 and shows four bytes. The clamp keeps
    // the index within the table.
    text.SetText(words.substr(0, cuts[RoundToInt(Clamp01(progress) * (cuts.size() - 1))]));
  });
}

}  // namespace engine::tween
