/*
 * Writes small string tables as asset files, then checks lookups, language changes and the errors
 * for faulty entries. The files in one folder together form one table.
 */
#include "engine/text/StringTables.h"
#include "support/Fixtures.h"

using namespace engine;

TEST(StringTables, FollowTheLanguageAcrossFiles) {
  test::WriteAsset("Strings/Tiny/a.strings.yaml", "price: {en: $5, zh: 五元}");
  test::WriteAsset("Strings/Tiny/b.strings.yaml", "ok: {en: OK, zh: 确定}");
  EXPECT_EQ(*strings::Find("Tiny", "price"), "$5");
  EXPECT_FALSE(strings::Find("Tiny", "absent") || strings::Find("Absent", "ok"));

  std::vector<std::string> heard;
  strings::LanguageChanged().Add([&] { heard.push_back(*strings::Find("Tiny", "ok")); });
  // The repeated zh is no change and is not announced, so two texts are heard. The listener
  // already finds the new language's text.
  for (const char* code : {"zh", "zh", "en"}) strings::SelectLanguage(code);
  EXPECT_THAT(heard, testing::ElementsAre("确定", "OK"));
}

TEST(StringTables, AFaultNamesItsFileAndLine) {
  test::WriteAsset("Strings/Tiny/a.strings.yaml", "ok: {en: OK, zh: 确定}");
  for (const std::string entry : {"ok: {en: OK, zh: 好}", "no: {en: No}", "hi: {en: Hi, there, zh: 你好}"}) {
    test::WriteAsset("Strings/Tiny/b.strings.yaml", "\n" + entry);
    EXPECT_THAT([] { strings::Table::Find("Tiny"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("b.strings.yaml:2")));
  }
}
