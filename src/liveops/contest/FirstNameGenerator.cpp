/*
 * Draws names from a shuffled copy of the list for the current language. The deck is loaded and
 * shuffled again when it runs out or the language has changed.
 */
#include "liveops/contest/FirstNameGenerator.h"

#include "engine/assets/Asset.h"
#include "engine/core/Random.h"
#include "engine/text/StringTables.h"
#include "foundation/config/ResPath.h"

using namespace engine;

namespace {

// Lists of names by language code.
struct NameLists {
  static constexpr std::string_view extension = ".names.yaml";
  static NameLists FromData(const DataNode& node) { return {Read<decltype(byLanguage)>(node)}; }

  // A language without a list of its own has the first language's.
  const std::vector<std::string>& Of(const std::string& language) const {
    return byLanguage.at(byLanguage.contains(language) ? language : strings::Languages().front().code);
  }

  std::map<std::string, std::vector<std::string>> byLanguage;
};

}  // namespace

ENGINE_ASSET(NameLists);

std::string FirstNameGenerator::Next() {
  if (deck.empty() || language != strings::CurrentLanguage().code) {
    language = strings::CurrentLanguage().code;
    // The deck is a copy, so taking names from it leaves the loaded asset whole.
    deck = assets::Load<NameLists>(ResPath::CfgRes + "FirstNames")->Of(language);
    random::Shuffle(deck);
  }
  // For an empty list the index wraps round to a huge number, and at() throws instead of reading
  // outside the deck.
  std::string name = deck.at(deck.size() - 1);
  deck.pop_back();
  return name;
}
