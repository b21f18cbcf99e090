/*
 * Loads the languages and tables when they are first asked for and looks up texts in the language
 * in use. Each entry keeps its texts in the order of the language list, so a single index selects
 * the right one in every table. Changing the language therefore reads no table again; it moves the
 * index and raises an event.
 */
#include "engine/text/StringTables.h"

#include <fmt/format.h>

#include "engine/assets/Asset.h"

namespace engine::strings {
namespace {

constexpr std::string_view languagesFile = "Strings/Languages.yaml";
constexpr std::string_view tableExtension = ".strings.yaml";

// An index into Languages() and into the texts of each entry. It starts at the first language
// listed.
size_t current = 0;

DataNode ReadPlainYaml(const std::string& file) { return DataNode::ParseYaml(assets::ReadFile(file), file); }

std::vector<Language> ReadLanguages() {
  const DataNode list = ReadPlainYaml(std::string(languagesFile));
  std::vector<Language> languages;
  for (const DataNode& entry : list.Entries()) languages.push_back({entry.key, entry.Text()});
  // CurrentLanguage takes an element without checking, so an empty list must not get past this
  // point.
  if (languages.empty()) list.Fail("at least one language is needed");
  return languages;
}

void CheckTableOf(std::string_view path) {
  // For "Strings/ui/menu" this looks up the table "ui", which also reads all of its files unless
  // that has been done.
  if (!Table::Find(std::filesystem::path(path).parent_path().filename().string())) {
    throw AssetError(fmt::format("{}{}: it belongs in a folder Strings/TABLE", path, tableExtension));
  }
}

const bool registeredLanguages = assets::RegisterKind(languagesFile, [](std::string_view) { Languages(); });
const bool registeredTables = assets::RegisterKind(tableExtension, &CheckTableOf);

}  // namespace

const std::vector<Language>& Languages() {
  // If reading throws, nothing is kept and the next call tries again.
  static const std::vector<Language> languages = ReadLanguages();
  return languages;
}

const Language& CurrentLanguage() { return Languages()[current]; }

void SelectLanguage(std::string_view code) {
  const size_t index = std::ranges::find(Languages(), code, &Language::code) - Languages().begin();
  if (index == Languages().size()) throw Error(fmt::format("There is no language '{}'", code));
  // The index changes before the event is raised, so listeners already see the new language.
  // Selecting the same one again raises nothing.
  if (std::exchange(current, index) != index) LanguageChanged()();
}

Event<>& LanguageChanged() {
  static Event<> changed;
  return changed;
}

const Table* Table::Find(std::string_view name) {
  // A map does not move its elements when others are added, so the pointers handed out stay valid.
  static std::map<std::string, Table, std::less<>> tables;
  if (const auto found = tables.find(name); found != tables.end()) return &found->second;

  const std::vector<std::string> paths = assets::List(fmt::format("Strings/{}", name), tableExtension);
  // A missing table is not remembered; the next call looks for its files again.
  if (paths.empty()) return nullptr;
  Table table;
  table.name = name;
  for (const std::string& path : paths) table.ReadFile(path + std::string(tableExtension));
  // Stored only after all files have been read. If one of them throws, no half-filled table is
  // left behind.
  return &tables.emplace(name, std::move(table)).first->second;
}

void Table::ReadFile(const std::string& file) {
  const DataNode document = ReadPlainYaml(file);
  for (const DataNode& entry : document.Entries()) {
    std::vector<std::string> texts;
    for (const Language& language : Languages()) texts.push_back(entry[language.code].Text());
    // Each known language has been looked up by now, so a different count means something extra.
    // In {en: Yes, sir} the comma makes "sir" an entry of its own.
    if (entry.Entries().size() != texts.size()) entry.Fail("unknown language (a text with a comma needs quotes)");
    // emplace does not overwrite, so a key that an earlier file has given is noticed here.
    if (!entries.emplace(entry.key, std::move(texts)).second) {
      entry.Fail(fmt::format("'{}' is already in another file of {}", entry.key, name));
    }
  }
}

const std::string* Table::Text(std::string_view key) const {
  const auto found = entries.find(key);
  // The pointer leads to the text of the language in use now. After SelectLanguage it has to be
  // fetched again.
  return found == entries.end() ? nullptr : &found->second[current];
}

const std::string* Find(std::string_view table, std::string_view key) {
  const Table* found = Table::Find(table);
  return found ? found->Text(key) : nullptr;
}

}  // namespace engine::strings
