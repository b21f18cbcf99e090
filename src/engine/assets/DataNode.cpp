/*
 * Turns yaml-cpp's tree into DataNodes that remember their file and line, and gives checked access
 * to them. Access to the wrong kind of value, a missing key and broken YAML all end in an
 * AssetError that names the place.
 */
#include "engine/assets/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <set>
#include <utility>

namespace engine {
namespace {

DataNode Convert(const YAML::Node& yaml, std::string_view file) {
  DataNode node{.file = file, .line = std::max(yaml.Mark().line, 0) + 1};
  if (yaml.IsScalar()) {
    node.kind = DataNode::Kind::Text;
    node.text = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = DataNode::Kind::List;
    for (const YAML::Node& item : yaml) node.children.push_back(Convert(item, file));
  } else if (yaml.IsMap()) {
    node.kind = DataNode::Kind::Map;
    for (const auto& entry : yaml) {
      DataNode value = Convert(entry.second, file);
      value.key = entry.first.Scalar();
      // Complaints point to the key, since a nested value may start further down than the key it
      // belongs to.
      value.line = entry.first.Mark().line + 1;
      // `node` holds only the entries before this one, so a match is a true duplicate. If both
      // were kept, `Find` would answer only the first.
      if (node.Find(value.key)) value.Fail(fmt::format("'{}' is given twice", value.key));
      node.children.push_back(std::move(value));
    }
  }
  return node;
}

}  // namespace

DataNode DataNode::ParseYaml(const std::string& yaml, const std::string& file) {
  // Nodes hold views of their file's name, so the names are kept here for good. A set's elements
  // do not move when more are added.
  static std::set<std::string> fileNames;
  try {
    return Convert(YAML::Load(yaml), *fileNames.insert(file).first);
  } catch (const YAML::Exception& error) {
    throw AssetError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
  }
}

const std::string& DataNode::Text() const {
  // The hint is there because YAML takes an unquoted # after a space as a comment: `tint: #fff`
  // arrives as an empty value.
  if (!IsText()) Fail(IsEmpty() ? "a value is missing (a colour needs quotes)" : "expected a single value");
  return text;
}

const std::vector<DataNode>& DataNode::Items() const {
  if (!IsList() && !IsEmpty()) Fail("expected a list");
  return children;
}

const std::vector<DataNode>& DataNode::Entries() const {
  if (!IsMap() && !IsEmpty()) Fail("expected keys with values");
  return children;
}

// Answers null for a missing key and also for a node that is no map, so callers can ask for
// optional keys without checking the kind first.
const DataNode* DataNode::Find(std::string_view wanted) const {
  if (!IsMap()) return nullptr;
  const auto found = std::ranges::find(children, wanted, &DataNode::key);
  return found == children.end() ? nullptr : &*found;
}

DataNode* DataNode::Find(std::string_view wanted) { return const_cast<DataNode*>(std::as_const(*this).Find(wanted)); }

const DataNode& DataNode::operator[](std::string_view wanted) const {
  const DataNode* value = Find(wanted);
  if (!value) Fail(fmt::format("'{}' is missing", wanted));
  return *value;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
  // An empty node passes, but `Entries` refuses a text or a list.
  for (const DataNode& entry : Entries()) {
    if (std::ranges::find(keys, entry.key) != keys.end()) continue;
    entry.Fail(fmt::format("unknown key '{}'; known are: {}", entry.key, fmt::join(keys, ", ")));
  }
}

// Keeping the key lets the result take this node's place in its map.
DataNode DataNode::WithText(std::string newText) const {
  return {.kind = Kind::Text, .text = std::move(newText), .key = key, .file = file, .line = line};
}

void DataNode::Fail(std::string_view complaint) const {
  throw AssetError(fmt::format("{}:{}: {}", file, line, complaint));
}

}  // namespace engine
