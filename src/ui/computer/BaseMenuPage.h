#pragma once

#include <string_view>

#include "foundation/tools/ObjectTree.h"

// A page of the shop computer.
class BaseMenuPage : public engine::Component {
 public:
  // How the tutorial reaches into a page. Each page says what its ids mean.
  virtual engine::Handle<engine::RectTransform> GetElementRTByID(std::string_view /*elementID*/) { return nullptr; }
  virtual engine::Handle<engine::RectTransform> GetElementRTByName(std::string_view elementName) const {
    const auto element = GameTool::FindTheChild(Object(), elementName);
    return element ? element->GetRect() : nullptr;
  }
};
