#pragma once

#include "engine/text/Json.h"

// Other games that this one promotes.
namespace Vemlo {

// A promoted app, for one type of placement.
struct CrossInfo {
  void Describe(engine::JsonFields& json) {
    json("type", type)("name", name)("package", package)("pic", pic)("desc", desc)("weight", weight);
    json("isInstall", isInstall);
  }

  std::string type;
  std::string name;
  std::string package;
  std::string pic;  // The address of its picture.
  std::string desc;
  int weight = 0;
  bool isInstall = false;  // Already on the device.
};

struct MPushContent {
  void Describe(engine::JsonFields& json) { json("name", name)("icon", icon)("content_id", content_id); }

  std::string name;
  std::string icon;
  int64_t content_id = 0;
};

struct MPushReqItemsData {
  void Describe(engine::JsonFields& json) { json("contents", contents); }

  std::vector<MPushContent> contents;
};

}  // namespace Vemlo
