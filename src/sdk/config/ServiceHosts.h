#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Fields;
}

namespace Vemlo {

// The web services that the SDK can ask, each as a scheme and a host.
struct ServiceHosts {
  static constexpr std::string_view extension = ".hosts.yaml";

  // The shipped ones, read on first use. A test may change them.
  static ServiceHosts& Instance();

  void Describe(engine::Fields& fields);

  // On the mainland these tell the time and the client's address.
  std::string miniGameServer, appServer, oldServer;
  // Overseas the time is read from the "Date" header of these.
  std::vector<std::string> publicSites;
  std::string areaLookup;
};

}  // namespace Vemlo
