/*
 * Breaks a styled text into lines and scales it down until it fits its box. LayOutText has Measure
 * look up every glyph once at full size, then calls Arrange on the same pieces for each scale it
 * tries. Arrange asks LineLength where each line ends and places the letters.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include "engine/text/RichText.h"

namespace engine {
namespace {

// In ems. The baseline puts the middle of capitals, digits and Chinese characters in the middle of the line.
constexpr float lineHeight = 1.25f;
constexpr float baselineDepth = 0.975f;
// The room above and below the letters, which a tight rectangle may cut.
constexpr float leading = 0.25f;

// The scales tried are 1, 0.95, 0.9025 and so on.
constexpr float shrinkStep = 0.95f;
// So that a rectangle of the measured size fits, whatever the rounding.
constexpr float slack = 0.05f;

// A letter at full size, and what may follow it.
struct Piece {
  TextLayout::Letter letter;
  // At full size; Arrange applies the scale.
  float advance;
  // Also true of invisible characters. Such a piece yields no letter and cannot overflow a line.
  bool isSpace;
  bool mayBreak;
  bool mustBreak;
};

// Line ends, joiners and variation selectors.
bool IsInvisible(char32_t code) {
  return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
}

std::vector<Piece> Measure(std::string_view text, const TextStyle& style, std::u32string& missing) {
  constexpr char32_t emojiSelector = 0xFE0F;
  const std::vector<StyledCharacter> characters = ParseRichText(text, style);
  std::vector<utf32_t> codes;
  for (const StyledCharacter& character : characters) codes.push_back(character.code);
  // One verdict for each character, on whether a line may end after it. The indexes match those of
  // the characters.
  std::vector<char> breaks(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());

  std::vector<Piece> pieces;
  for (size_t i = 0; i < characters.size(); ++i) {
    const StyledCharacter& character = characters[i];
    const bool invisible = IsInvisible(character.code);
    // The selector follows the character that it turns into an emoji, and becomes an invisible
    // piece itself.
    const bool asEmoji = i + 1 < codes.size() && codes[i + 1] == emojiSelector;
    // Invisible characters borrow the glyph of the space, so a font need not have them.
    fonts::Glyph glyph = fonts::Find(invisible ? U' ' : character.code, asEmoji);
    if (glyph.IsMissing()) missing += character.code;
    glyph.bold = character.bold;
    glyph.italic = character.italic;
    pieces.push_back({.letter = {glyph, character.size, character.color},
                      .advance = invisible ? 0 : fonts::Advance(glyph) * character.size,
                      .isSpace = invisible || character.code == U' ',
                      .mayBreak = breaks[i] == LINEBREAK_ALLOWBREAK,
                      .mustBreak = character.code == U'\n'});
  }
  return pieces;
}

// How many of the pieces make the next line. A word that is wider than the room is split, or else sticks out.
size_t LineLength(std::span<const Piece> pieces, float room, bool splitWords) {
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    width += pieces[i].advance;
    // Spaces may hang over the edge. With a room of 10 and pieces of 3 each, "ab cd" overflows at
    // the c with 12, and the line ends after the space, at 3 pieces.
    if (width > room && !pieces[i].isSpace) {
      if (lastBreak > 0) return lastBreak;
      // At least one piece is taken even if it is too wide, otherwise Arrange would never finish.
      // Without splitting, the word runs on to its next permitted break.
      if (splitWords && i > 0) return i;
    }
    if (pieces[i].mustBreak) return i + 1;
    if (pieces[i].mayBreak) lastBreak = i + 1;
  }
  return pieces.size();
}

TextLayout Arrange(std::span<const Piece> pieces, const TextStyle& style, const TextBox& box, float scale,
                   bool splitWords) {
  TextLayout layout{.scale = scale};
  // Advances are at full size, so the room grows instead: 100 wide at a scale of 0.5 makes 200.1.
  const float room = box.wrap ? (box.size.x + slack) / scale : TextBox::endless;
  float top = 0;
  while (!pieces.empty()) {
    const size_t length = LineLength(pieces, room, splitWords);
    TextLayout::Line& line = layout.lines.emplace_back();
    float pen = 0;
    float tallest = 0;
    for (const Piece& piece : pieces.first(length)) {
      TextLayout::Letter letter = piece.letter;
      letter.size *= scale;
      letter.x = pen;
      pen += piece.advance * scale;
      // Counted before spaces are skipped, so a line with nothing but a line end still has a
      // height.
      tallest = std::max(tallest, letter.size);
      if (piece.isSpace) continue;
      line.letters.push_back(letter);
      // The width ends at the last visible letter, so trailing spaces do not shift an aligned
      // line.
      line.width = pen;
    }
    line.baseline = top + tallest * baselineDepth;
    // The height leaves out lineSpacing for the last line, as the spacing belongs between lines.
    // At size 40 a line is 50 high with its baseline at 39.
    layout.size = {std::max(layout.size.x, line.width), top + tallest * lineHeight};
    top += tallest * lineHeight * style.lineSpacing;
    pieces = pieces.subspan(length);
  }
  // Wrapping already lets a line exceed the box by one slack, so the check allows two. In height a
  // quarter of the em may stick out, 9 at size 36, which is only the empty leading.
  layout.fits = layout.lines.empty() || (layout.size.x <= box.size.x + 2 * slack &&
                                         layout.size.y <= box.size.y + slack + style.size * scale * leading);
  return layout;
}

}  // namespace

Vec2 TextLayout::Origin(const Line& line, const Rect& rect, Vec2 alignment) const {
  // Each line is aligned by its own width but the block by its full height. At 0.5 a line of 60 in
  // a rectangle of 100 starts 20 from the left.
  const Vec2 corner = rect.min + (rect.Size() - Vec2(line.width, size.y)) * alignment;
  // Baselines count down from the top while y points up, hence the subtraction from the top edge.
  return {corner.x, corner.y + size.y - line.baseline};
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, const TextBox& box) {
  std::u32string missing;
  const std::vector<Piece> pieces = Measure(text, style, missing);
  // The lower bound keeps the scale, by which Arrange divides, away from zero.
  const float leastScale = glm::clamp(box.leastScale, 0.05f, 1.0f);

  TextLayout layout = Arrange(pieces, style, box, 1, false);
  while (!layout.fits && layout.scale > leastScale) {
    // The maximum makes the last try use exactly leastScale, which ends the loop.
    layout = Arrange(pieces, style, box, std::max(layout.scale * shrinkStep, leastScale), false);
  }
  // Words are split only at the smallest scale. If even that is too large, the layout is returned
  // with fits still false.
  if (!layout.fits) layout = Arrange(pieces, style, box, leastScale, true);
  // Set at the end, because each Arrange replaces the whole layout.
  layout.missing = std::move(missing);
  return layout;
}

}  // namespace engine
