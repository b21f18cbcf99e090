/*
 * Reads YAML values into typed variables. `ReadAll` matches a map's keys to fields by name and
 * lets each field's `read` function write to the field's address; the `ReadPlain` overloads and
 * `ReadEnum` turn single nodes into values. Complaints go through the node, so they name its file
 * and line.
 */
#include "engine/assets/Fields.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/text/Parse.h"

namespace engine {
namespace {

template <class T>
T Expect(std::optional<T> parsed, const DataNode& node, std::string_view what) {
  if (!parsed) node.Fail(fmt::format("'{}' is not {}", node.text, what));
  return *parsed;
}

template <class Vector>
Vector ReadVector(const DataNode& node) {
  if (node.IsText()) return Vector(Read<float>(node));
  // The count must match exactly. An empty value counts as no numbers and a map is refused by
  // `Items`.
  if (std::ssize(node.Items()) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = Read<float>(node.children[i]);
  return vector;
}

// Works for anything whose elements have a `name`, which serves both fields and enum members.
template <class List>
[[noreturn]] void FailUnknown(const DataNode& node, std::string_view name, const List& known) {
  std::vector<std::string_view> names;
  for (const auto& one : known) names.push_back(one.name);
  node.Fail(fmt::format("unknown '{}'; known are: {}", name, fmt::join(names, ", ")));
}

}  // namespace

const Fields::Field* Fields::Find(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

const Fields::Operation* Fields::FindOperation(std::string_view name) const {
  const auto found = std::ranges::find_if(operations, [&](const auto& entry) { return entry.first == name; });
  return found == operations.end() ? nullptr : &found->second;
}

// Only the keys that are written are read, so other fields keep the values they had. Entries
// before a faulty one have already been stored when it throws.
void Fields::ReadAll(const DataNode& map, SceneObject* near) const {
  for (const DataNode& entry : map.Entries()) {
    const Field* field = Find(entry.key);
    if (!field) FailUnknown(entry, entry.key, fields);
    field->read(entry, field->address, near);
  }
}

void Fields::CopyFrom(const Fields& original) const {
  // Fields are paired by position, so both sides must list the same fields in the same order, as
  // two objects of one type do.
  for (size_t i = 0; i < fields.size(); ++i) fields[i].copy(original.fields[i].address, fields[i].address);
}

void Fields::Remap(const Twins& twins) const {
  for (const Field& field : fields) field.remap(field.address, twins);
}

namespace detail {

// For these simple types `Text` first refuses lists, maps and missing values; `Expect` then
// reports a text that does not parse.
void ReadPlain(const DataNode& node, bool& value) { value = Expect(ParseBool(node.Text()), node, "true or false"); }
void ReadPlain(const DataNode& node, int& value) { value = Expect(ParseInt(node.Text()), node, "a whole number"); }
void ReadPlain(const DataNode& node, int64_t& value) {
  value = Expect(ParseInt64(node.Text()), node, "a whole number");
}
void ReadPlain(const DataNode& node, float& value) { value = Expect(ParseFloat(node.Text()), node, "a number"); }
void ReadPlain(const DataNode& node, double& value) { value = Expect(ParseDouble(node.Text()), node, "a number"); }
void ReadPlain(const DataNode& node, std::string& value) { value = node.Text(); }
void ReadPlain(const DataNode& node, Vec2& value) { value = ReadVector<Vec2>(node); }
void ReadPlain(const DataNode& node, Vec3& value) { value = ReadVector<Vec3>(node); }
void ReadPlain(const DataNode& node, Vec4& value) { value = ReadVector<Vec4>(node); }

void ReadPlain(const DataNode& node, Quat& value) {
  // Needed because `ReadVector` would also accept a single number, which makes no sense as a
  // rotation.
  if (!node.IsList()) node.Fail("expected [pitch, yaw, roll]");
  value = FromEuler(ReadVector<Vec3>(node));
}

void ReadPlain(const DataNode& node, Color& value) {
  if (node.IsMap()) {
    node.AllowOnly({"mix", "by"});
    // The ends are read as colours themselves, so they can take any form accepted here, even
    // another mix.
    const auto ends = Read<std::vector<Color>>(node["mix"]);
    if (ends.size() != 2) node.Fail("'mix' takes two colours");
    value = Lerp(ends[0], ends[1], Read<float>(node["by"]));
  } else if (!node.IsList()) {
    // An empty value comes here as well, so that `Text` can give its hint about quotes.
    value = Expect(Color::Parse(node.Text()), node, "a colour");
  } else if (node.children.size() == 2) {
    // Two items are a colour and its alpha: [[1, 0, 0], 0.5] is the colour 1, 0, 0 at alpha 0.5.
    value = Read<Color>(node.children[0]).WithAlpha(Read<float>(node.children[1]));
  } else {
    // Three numbers get an alpha of 1. Any other count goes to the reader for four, which refuses
    // all but four.
    value = Color::FromVec4(node.children.size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node));
  }
}

int ReadEnum(const DataNode& node, const std::vector<EnumMember>& members) {
  for (const EnumMember& member : members) {
    // Upper and lower case are treated alike, and the first member that matches wins.
    if (EqualsIgnoringCase(member.name, node.Text())) return member.value;
  }
  FailUnknown(node, node.text, members);
}

}  // namespace detail
}  // namespace engine
