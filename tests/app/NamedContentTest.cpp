// Whatever the code and the assets name by a plain text must exist. References that the engine resolves when it reads
// an asset are covered by loading every asset, and so is each string's presence in every language.

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

#include "engine/audio/AudioClip.h"
#include "engine/text/Parse.h"
#include "engine/text/StringTables.h"
#include "engine/ui/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* tableNames[] = {"GameStringTable", "ItemNameTable"};

// A string literal of the code, or a value of an asset.
struct Mention {
  std::string text;
  std::string lead;  // The code before it on its line, or its key.
  std::string place;
};

void CollectFromCode(const fs::path& file, std::vector<Mention>& mentions) {
  std::ifstream stream(file);
  int number = 1;
  for (std::string line; std::getline(stream, line); ++number) {
    const std::vector<std::string> pieces = Split(line, '"');
    // Splitting at the quotes puts the literals at the odd places, each after the code that leads
    // to it: F("a", "b") gives F( then a, a comma, then b. A // in that code ends the line, while
    // one inside a literal does not.
    for (size_t i = 1; i < pieces.size() && pieces[i - 1].find("//") == std::string::npos; i += 2) {
      mentions.push_back({pieces[i], pieces[i - 1], fmt::format("{}:{}", file.string(), number)});
    }
  }
}

void CollectFromData(const DataNode& node, std::vector<Mention>& mentions) {
  if (node.IsText() && node.key != "name") {
    mentions.push_back({node.text, node.key, fmt::format("{}:{}", node.file, node.line)});
  }
  for (const DataNode& child : node.children) CollectFromData(child, mentions);
}

std::vector<Mention> AllMentions() {
  std::vector<Mention> mentions;
  // canonical follows links, so the two steps up start where the theme really lies, and they must
  // end at the folder that holds src.
  const fs::path repository = fs::canonical(*assets::Locate("Theme.yaml")).parent_path().parent_path();
  for (const auto& entry : fs::recursive_directory_iterator(repository / "src")) {
    if (entry.is_regular_file()) CollectFromCode(entry.path(), mentions);
  }
  for (const char* extension : {".scene.yaml", ".template.yaml", ".piece.yaml"}) {
    for (const std::string& path : assets::List("", extension)) {
      CollectFromData(DataNode::ParseYaml(assets::ReadFile(path + extension), path + extension), mentions);
    }
  }
  return mentions;
}

// A name that is completed at run time, such as "tips." + x or "ui.day{0}", only has to begin one that exists.
bool IsAmong(const std::string& name, const std::set<std::string>& known) {
  const size_t open = name.find_first_of("{$");
  if (open == std::string::npos && !name.ends_with('.') && !name.ends_with('/') && !name.ends_with('_')) {
    return known.contains(name);
  }
  // Without a brace or dollar, open is npos and substr keeps the whole name, so "tips." is
  // searched for as it stands, while "ui.day{0}" shrinks to "ui.day", which a key such as ui.day7
  // satisfies.
  const std::string start = name.substr(0, open);
  return std::ranges::any_of(known, [&](const std::string& candidate) { return candidate.starts_with(start); });
}

bool IsStringKey(const Mention& mention) {
  return mention.text.starts_with("tips.") || mention.text.starts_with("ui.") || mention.text.starts_with("item.");
}

bool IsSoundName(const Mention& mention) {
  const auto endsLead = [&](const char* ending) { return mention.lead.ends_with(ending); };
  // The lead stops right at the opening quote, so only the first argument of a call counts. The
  // bare Sound at the end also takes in asset keys, whose lead is the key alone.
  return std::ranges::any_of(std::array{"PlayFXAudio(", "PlayMusic(", "Sound = ", "Sound[] = ", "Music[] = ", "Sound"},
                             endsLead);
}

bool IsSpritePath(const Mention& mention) {
  return mention.text.starts_with("Image/") && !mention.text.ends_with('/') && mention.lead != "use";
}

std::set<std::string> PlacesIn(const std::string& text) {
  static const std::regex place(R"(\{(\w+)[:}])");
  // Group 1 is the name without braces or format, so "{count:N0} of {1}" gives count and 1. Being
  // a set, it lets a translation reorder or repeat them.
  return {std::sregex_token_iterator(text.begin(), text.end(), place, 1), {}};
}

}  // namespace

TEST(NamedContent, EveryStringKeySoundAndSpriteExists) {
  std::set<std::string> keys, sounds, sprites;
  for (const char* table : tableNames) {
    for (const auto& [key, texts] : strings::Table::Find(table)->Entries()) keys.insert(key);
  }
  // A sound is known by its file name alone, but a sprite by its whole path, beginning with Image.
  for (const std::string& path : assets::List("Audio", AudioClip::extension)) sounds.insert(fs::path(path).filename());
  for (const std::string& path : assets::List("Image", Sprite::extension)) sprites.insert(path);

  const std::vector<Mention> mentions = AllMentions();
  for (const auto& [isNamed, known] :
       {std::pair(&IsStringKey, &keys), {&IsSoundName, &sounds}, {&IsSpritePath, &sprites}}) {
    // Should a recogniser match nothing, the loop below would pass without testing a single name.
    EXPECT_TRUE(std::ranges::any_of(mentions, isNamed));
    for (const Mention& mention : mentions) {
      // Only a sound can be empty here, since the other two ask for a prefix; an empty one names
      // nothing.
      if (!isNamed(mention) || mention.text.empty()) continue;
      EXPECT_TRUE(IsAmong(mention.text, *known)) << mention.place << ": there is no \"" << mention.text << '"';
    }
  }
}

TEST(NamedContent, EveryLanguageTakesTheSameArguments) {
  for (const char* table : tableNames) {
    for (const auto& [key, texts] : strings::Table::Find(table)->Entries()) {
      // Equality with the first text makes all languages equal to one another, and a key without
      // texts never reaches front().
      for (const std::string& text : texts) EXPECT_EQ(PlacesIn(text), PlacesIn(texts.front())) << key;
    }
  }
}
