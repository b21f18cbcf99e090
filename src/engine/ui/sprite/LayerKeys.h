#pragma once

#include <set>

#include "engine/assets/Fields.h"

namespace engine {

// A layer's map, which several readers take their keys from. What none of them took is an error.
class LayerKeys {
 public:
  explicit LayerKeys(const DataNode& node) : node(node) {}

  const DataNode* Take(std::string_view key) {
    taken.insert(key);
    return node.Find(key);
  }

  template <class T>
  T Take(std::string_view key, T fallback) {
    const DataNode* value = Take(key);
    return value ? Read<T>(*value) : fallback;
  }

  void RefuseOthers() const {
    for (const DataNode& entry : node.Entries()) {
      if (!taken.contains(entry.key)) entry.Fail("this layer has no use for '" + entry.key + "'");
    }
  }

 private:
  const DataNode& node;
  std::set<std::string_view> taken;
};

}  // namespace engine
