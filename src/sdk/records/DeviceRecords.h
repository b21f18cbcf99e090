#pragma once

#include "engine/text/Json.h"

// What the SDK knows of the device and of where it is.
namespace Vemlo {

struct DeviceInfo {
  void Describe(engine::JsonFields& json) {
    json("GAID", GAID)("gaid", gaid)("availRuntimeMemory", availRuntimeMemory);
    json("systemRuntimeMemory", systemRuntimeMemory)("gameVersion", gameVersion)("gameCode", gameCode);
    json("gamePackage", gamePackage)("gameSHA1", gameSHA1);
  }

  std::string GAID;  // The advertising id that the SDK reports.
  std::string gaid;  // The same, as the Android side writes it.
  double availRuntimeMemory = 0;
  std::string systemRuntimeMemory;
  std::string gameVersion;
  int gameCode = 0;
  std::string gamePackage;
  std::string gameSHA1;
};

struct AreaData {
  void Describe(engine::JsonFields& json) {
    json("country", country)("short_name", short_name)("province", province)("city", city)("area", area);
    json("isp", isp)("net", net)("ip", ip)("code", code)("desc", desc);
  }

  std::string country;
  std::string short_name;
  std::string province;
  std::string city;
  std::string area;
  std::string isp;
  std::optional<std::string> net;
  std::string ip;
  int64_t code = 0;
  std::string desc;
};

}  // namespace Vemlo
