/*
 * Gives a layer name an index when it is first mentioned, in code or data, and builds masks from
 * those indices; the numbers depend on the order of mention.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>

#include "engine/assets/DataNode.h"

namespace engine {
namespace {

std::deque<std::string>& Names() {
  // A deque, because Name hands out references, which emplace_back leaves valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  Layer layer;
  layer.index = std::find(Names().begin(), Names().end(), name) - Names().begin();
  // Index 32 means a new name with all 32 places taken; a known name is still found.
  if (layer.index == 32) throw Error("There is no room for the layer " + std::string(name));
  if (layer.index == Names().size()) Names().emplace_back(name);
  return layer;
}

Layer Layer::FromData(const DataNode& node) { return Named(node.Text()); }

const std::string& Layer::Name() const { return Names()[index]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (const std::string_view name : names) mask.bits |= Layer::Named(name).Bit();
  return mask;
}

LayerMask LayerMask::FromData(const DataNode& node) {
  LayerMask mask{0};
  for (const DataNode& name : node.Items()) mask.bits |= Layer::FromData(name).Bit();
  return mask;
}

}  // namespace engine
