#pragma once

#include "engine/text/Json.h"
#include "sdk/Callbacks.h"

// The time by a server's clock and the device's public address, for channels with no service of their own. Endpoints
// are asked one after the other until one gives a usable answer; `fail` is told why the last one did not. A whole
// lookup, however many endpoints it asks, ends within the engine's longest time for one request.
namespace Vemlo::HttpApi {

struct ServerInfo {
  void Describe(engine::JsonFields& json) {
    json("clientIp", clientIp)("serverTimeMillis", serverTimeMillis)("serverTimeSeconds", serverTimeSeconds);
  }

  std::string clientIp;  // Empty overseas.
  int64_t serverTimeMillis = 0;
  int64_t serverTimeSeconds = 0;
};

void GetServerInfo(Answer<ServerInfo> success, Failure fail);
// Seconds since 1970 UTC.
void GetNTP(Answer<int64_t> success, Failure fail);
// May be empty. Overseas, and once an address has been learned, it answers inside the call.
void GetIp(Answer<std::string> success, Failure fail);

}  // namespace Vemlo::HttpApi
