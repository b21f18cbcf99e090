/*
 * Checks the way from a string to placed letters: decoding UTF-8, reading rich text tags, choosing
 * a font for each character, breaking lines and shrinking to a box. Box sizes are derived from
 * measured widths, so the expectations rest on proportions and not on the metrics of a font.
 */
#include <gmock/gmock.h>

#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

using testing::ElementsAre;

float WidthOf(std::string_view text) { return LayOutText(text, {}, {}).size.x; }

std::vector<size_t> LettersPerLine(std::string_view text, const TextBox& box) {
  std::vector<size_t> counts;
  for (const TextLayout::Line& line : LayOutText(text, {}, box).lines) counts.push_back(line.letters.size());
  return counts;
}

TEST(TextLayout, BreaksLinesWhereEachLanguageAllows) {
  const auto asWideAs = [](std::string_view text) { return TextBox{.size = {WidthOf(text), TextBox::endless}}; };
  // The space at the break counts as no letter, which leaves 9 and 5. Below, the empty line
  // between two newlines is kept as a line without letters.
  EXPECT_THAT(LettersPerLine("fresh milk today", asWideAs("fresh milk")), ElementsAre(9, 5));
  EXPECT_THAT(LettersPerLine("a\n\nbc", {}), ElementsAre(1, 0, 2));
  // A comma never starts a line.
  EXPECT_THAT(LettersPerLine("欢迎光临，请进", asWideAs("欢迎光临")), ElementsAre(3, 4));
}

TEST(TextLayout, ShrinksBeforeItSplitsAWordAndSplitsBeforeItOverflows) {
  // The room is 0.8 of the word's width. With a least scale of 0.5 the word shrinks to just under
  // 0.8 and stays whole; without one it is split at full size.
  const Vec2 room(WidthOf("Supermarket") * 0.8f, 200);
  const TextLayout shrunk = LayOutText("Supermarket", {}, {.size = room, .leastScale = 0.5f});
  EXPECT_EQ(shrunk.lines.size(), 1);
  EXPECT_NEAR(shrunk.scale, 0.78f, 0.03f);

  const TextLayout split = LayOutText("Supermarket", {}, {.size = room});
  EXPECT_EQ(split.lines.size(), 2);
  EXPECT_TRUE(split.fits);
  EXPECT_FALSE(LayOutText("Supermarket", {}, {.size = room, .wrap = false}).fits);
  EXPECT_FALSE(LayOutText("Supermarket", {}, {.size = Vec2(0), .leastScale = 0}).fits);
}

TEST(TextLayout, FindsEachCharacterInItsFontOrReportsIt) {
  // The heart is followed by a variation selector, which gets no letter of its own. The last
  // character is in none of the fonts: it still takes a place, with a Latin glyph, and is reported
  // in missing.
  const TextLayout layout = LayOutText("A店🍎❤️\U00013000", {}, {});
  std::vector<fonts::Font> used;
  for (const TextLayout::Letter& letter : layout.lines.at(0).letters) used.push_back(letter.glyph.font);
  using enum fonts::Font;
  EXPECT_THAT(used, ElementsAre(Latin, Chinese, Emoji, Emoji, Latin));
  EXPECT_TRUE(layout.missing == U"\U00013000");
}

TEST(RichText, NestsTagsAndLeavesTheRestAsText) {
  const auto styled = ParseRichText("<color=#FF0000>a<size=50%><b>b</b></size></color>c", {.size = 40});
  ASSERT_EQ(styled.size(), 3);
  EXPECT_EQ(styled[1].color, (Color{1, 0, 0}));
  EXPECT_EQ(styled[1].size, 20);
  EXPECT_TRUE(styled[1].bold);
  EXPECT_FALSE(styled[2].color || styled[2].bold);
  EXPECT_EQ(styled[2].size, 40);

  for (const std::string_view plain : {"1 < 2 > 0", "<size=big>", "<color=", "<>"}) {
    // ParseRichText returns one entry for each character, so an equal count shows that no part was
    // taken as a tag.
    EXPECT_EQ(ParseRichText(plain, {}).size(), plain.size()) << plain;
  }
  EXPECT_EQ(ParseRichText("<b>", {.rich = false}).size(), 3);
  // A stray continuation byte gives one U+FFFD, and so does a sequence cut off after two of its
  // three bytes.
  EXPECT_TRUE(DecodeUtf8("\x80z\xE5\xBA") == U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace engine
