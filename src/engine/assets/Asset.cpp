/*
 * Keeps a table from file ending to loading function and uses it to try out the asset files,
 * gathering the error messages instead of stopping at the first.
 */
#include "engine/assets/Asset.h"

#include <algorithm>

namespace engine::assets {
namespace {

std::map<std::string_view, Checker>& Kinds() {
  // Made on first use, because `RegisterKind` is called while other files' static variables are
  // being initialised, in no fixed order. The keys are views, so the endings' text must outlive
  // the table.
  static std::map<std::string_view, Checker> kinds;
  return kinds;
}

}  // namespace

bool RegisterKind(std::string_view extension, Checker checker) { return Kinds().emplace(extension, checker).second; }

std::vector<std::string> CheckAll() {
  std::vector<std::string> faults;
  for (const std::string& file : List("", "")) {
    const auto kind = std::ranges::find_if(Kinds(), [&](const auto& known) { return file.ends_with(known.first); });
    if (kind != Kinds().end()) {
      try {
        // The loader adds the ending again, so "Shop/Shelf.model.yaml" is passed as "Shop/Shelf".
        kind->second(file.substr(0, file.size() - kind->first.size()));
      } catch (const std::exception& error) {
        faults.emplace_back(error.what());
      }
    } else if (file.ends_with(".yaml") && !file.ends_with(".piece.yaml") && file != "Theme.yaml") {
      // Pieces and the theme are checked through the files that use them.
      faults.push_back(file + ": no kind of asset has this ending");
    }
  }
  return faults;
}

}  // namespace engine::assets
