#pragma once

#include <string>

namespace engine::platform {

// The same on every run on this device. It is this app's own, and does not give away the system's identifier.
const std::string& DeviceId();

}  // namespace engine::platform
