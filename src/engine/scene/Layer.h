#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct DataNode;

// A physics layer. Layers come into being by being named; there can be 32, and the first is "Default".
class Layer {
 public:
  Layer() = default;
  static Layer Named(std::string_view name);
  static Layer FromData(const DataNode& node);

  const std::string& Name() const;
  uint32_t Bit() const { return 1u << index; }
  bool operator==(const Layer&) const = default;

 private:
  uint8_t index = 0;
};

// A set of layers; all of them unless said otherwise. In data, a list of names.
struct LayerMask {
  uint32_t bits = ~0u;

  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask AllBut(std::initializer_list<std::string_view> names) { return {~Of(names).bits}; }
  static LayerMask FromData(const DataNode& node);

  bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
};

}  // namespace engine
