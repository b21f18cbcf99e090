/*
 * Keeps the table from class names to makers that VEMLO_CHANNEL fills and CreateInstance reads.
 */
#include "sdk/base/ChannelClasses.h"

namespace Vemlo {
namespace {

// The map is made on the first call. Registrations run while the statics of other .cpp files are
// being set up, in no fixed order between files, and a plain global might not exist yet.
auto& Makers() {
  static std::map<std::string, ChannelClasses::Maker, std::less<>> makers;
  return makers;
}

}  // namespace

bool ChannelClasses::Register(std::string fullName, Maker maker) {
  Makers()[std::move(fullName)] = std::move(maker);
  // The value only gives the macro's static bool something to be initialised with, which is what
  // makes the registration run.
  return true;
}

const ChannelClasses::Maker* ChannelClasses::GetTypeByFullName(std::string_view fullName) {
  // std::less<> lets the map compare a string_view with its keys without building a string.
  const auto found = Makers().find(fullName);
  return found == Makers().end() ? nullptr : &found->second;
}

}  // namespace Vemlo
