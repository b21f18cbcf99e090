/*
 * Hashes the machine id, or the host name if that cannot be read, once per run and keeps the
 * result.
 */
#include "engine/platform/DeviceId.h"

#include <fstream>

#include "engine/net/Md5.h"

namespace engine::platform {

const std::string& DeviceId() {
  static const std::string id = [] {
    std::string machine;
    if (!(std::ifstream("/etc/machine-id") >> machine)) std::ifstream("/etc/hostname") >> machine;
    return Md5OfText("aisle-one " + machine);
  }();
  return id;
}

}  // namespace engine::platform
