/*
 * Pins down how Format writes numbers under its specifiers, and how a placeholder finds its
 * argument or makes the call throw Error.
 */
#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/text/Format.h"

using namespace engine;

TEST(Format, WritesNumbersAsPlayersReadThem) {
  // Halves round away from zero, judged on the short decimal form: -2.675f is stored slightly
  // nearer to zero, yet gives -2.68. A result that rounds to zero drops its sign, as -0.004f does.
  const std::tuple<const char*, FormatArgument, const char*> cases[] = {
      {"{0}", 0.1f, "0.1"},         {"{0}", 30.0f, "30"},          {"{0:D2}", 7, "07"},
      {"{0:D2}", -7, "-07"},        {"{0:D2}", 100, "100"},        {"{0:F2}", 0.125f, "0.13"},
      {"{0:F2}", -2.675f, "-2.68"}, {"{0:f2}", 99.996f, "100.00"}, {"{0:F2}", -0.004f, "0.00"},
      {"{0:F1}", 3, "3.0"},         {"{0:F0}", 2.5, "3"},          {"{0:C2}", -1234567.5, "-$1,234,567.50"},
      {"{0:F2}", "12.5", "12.5"},   {"{{{0}}}", 1, "{1}"},
  };
  for (const auto& [text, argument, expected] : cases) EXPECT_EQ(Format(text, argument), expected) << text;
}

TEST(Format, FindsArgumentsByPositionOrNameAndRefusesTheRest) {
  // A named argument holds a position too: day is the second one, so {1} also prints 3.
  EXPECT_EQ(Format("第{day:D2}天 {0} {1}", "a", Named("day", 3)), "第03天 a 3");
  for (const char* text : {"{1}", "{-1}", "{day}", "{}", "{0", "{0:Q}"}) EXPECT_THROW(Format(text, 1), Error) << text;
}
