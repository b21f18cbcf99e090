#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

// A missing or malformed asset. The message starts with its file and line.
class AssetError : public Error {
  using Error::Error;
};

// One value of a YAML file, which knows where it was written so that every complaint can name the place. Asking for
// the wrong kind of value throws an AssetError.
struct DataNode {
  enum class Kind { Empty, Text, List, Map };

  Kind kind = Kind::Empty;
  std::string text;
  std::vector<DataNode> children;  // A list's items, or a map's values in written order.
  std::string key;                 // Its key in the map that holds it.
  std::string_view file;           // Valid for the life of the process.
  int line = 0;

  static DataNode ParseYaml(const std::string& yaml, const std::string& file);

  bool IsEmpty() const { return kind == Kind::Empty; }
  bool IsText() const { return kind == Kind::Text; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  const std::string& Text() const;
  // An empty value serves as an empty list or map.
  const std::vector<DataNode>& Items() const;
  const std::vector<DataNode>& Entries() const;

  const DataNode* Find(std::string_view wanted) const;
  DataNode* Find(std::string_view wanted);
  const DataNode& operator[](std::string_view wanted) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // A text written at the same place as this node.
  DataNode WithText(std::string newText) const;

  [[noreturn]] void Fail(std::string_view complaint) const;
};

}  // namespace engine
