/*
 * Cuts the compiler's printout of an enum's values into names, counting up from firstValue at each
 * comma. The names are views into that text, so it must outlive them.
 */
#include "engine/core/Enum.h"

namespace engine {

// The compiler prints "... [Values = <(Colour)-1, Colour::Red, Colour::Green, (Colour)2>]".
std::vector<EnumMember> detail::ReadEnumMembers(std::string_view printed, int firstValue) {
  constexpr std::string_view opening = "= <";
  printed.remove_prefix(printed.find(opening) + opening.size());
  printed.remove_suffix(std::string_view(">]").size());

  std::vector<EnumMember> members;
  for (int value = firstValue;; ++value) {
    const size_t comma = printed.find(',');
    std::string_view name = printed.substr(0, comma);
    name.remove_prefix(name.find_last_of(": ") + 1);
    // A value without a name prints as a cast, so its ')' drops it while the count goes on: from
    // -1, the example above gives Red 0 and Green 1.
    if (name.find(')') == std::string_view::npos) members.push_back({value, name});
    if (comma == std::string_view::npos) return members;
    printed.remove_prefix(comma + 1);
  }
}

}  // namespace engine
