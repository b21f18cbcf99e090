#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

// Translated texts. Strings/Languages.yaml lists the languages; the first is in use until another is selected. A table
// is the folder Strings/NAME, with any number of files ending in .strings.yaml:
//
//   ui.ok: {en: OK, zh: 确定}
//   ui.day: {en: "Day {0}", zh: "第{0}天"}
//
// A key that is given twice or lacks a language is an AssetError. A $ is an ordinary character here.
namespace engine::strings {

struct Language {
  std::string code;  // As the tables write it: "en".
  std::string name;  // What it calls itself: "English".
};

const std::vector<Language>& Languages();
const Language& CurrentLanguage();
// Raises LanguageChanged when it is another than before. Throws for a code that no language has.
void SelectLanguage(std::string_view code);
Event<>& LanguageChanged();

class Table {
 public:
  // Read once and kept. Null when the folder has no such files.
  static const Table* Find(std::string_view name);

  const std::string& Name() const { return name; }
  // In the current language; null when there is no such key.
  const std::string* Text(std::string_view key) const;
  // Each key's texts, in the order of Languages().
  const auto& Entries() const { return entries; }

 private:
  void ReadFile(const std::string& file);

  std::string name;
  std::map<std::string, std::vector<std::string>, std::less<>> entries;
};

// In the current language; null when there is no such table or key.
const std::string* Find(std::string_view table, std::string_view key);

}  // namespace engine::strings
