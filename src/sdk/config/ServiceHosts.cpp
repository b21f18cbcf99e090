/*
 * Loads the hosts asset once and maps its named fields to the members.
 */
#include "sdk/config/ServiceHosts.h"

#include "engine/assets/Asset.h"

namespace Vemlo {

ENGINE_ASSET(ServiceHosts);

ServiceHosts& ServiceHosts::Instance() {
  // A copy is kept, so changing the instance leaves the loaded asset as it was.
  static ServiceHosts instance = *engine::assets::Load<ServiceHosts>("VemloEngineTool/ServiceHosts");
  return instance;
}

void ServiceHosts::Describe(engine::Fields& fields) {
  fields("miniGameServer", miniGameServer);
  fields("appServer", appServer);
  fields("oldServer", oldServer);
  fields("publicSites", publicSites);
  fields("areaLookup", areaLookup);
}

}  // namespace Vemlo
