// JsonValue to text and back: the one file that pays for the JSON library's header.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/text/JsonValue.h"

namespace engine {
namespace {

using Library = nlohmann::json;

// Copying, printing and destroying a value recurse, so its depth is bounded.
constexpr size_t deepestNesting = 64;

// Builds a value from the parser's events.
class Builder final : public Library::json_sax_t {
 public:
  bool null() override { return Place(nullptr); }
  bool boolean(bool flag) override { return Place(flag); }
  bool number_integer(int64_t number) override { return Place(number); }
  bool number_unsigned(uint64_t number) override {
    // The parser sends whole numbers without a minus sign here. One above 9223372036854775807 does
    // not fit int64_t and is kept as the nearest double, so 18446744073709551615 becomes about
    // 1.8446744073709552e19.
    return std::in_range<int64_t>(number) ? Place(number) : Place(static_cast<double>(number));
  }
  bool number_float(double number, const std::string& /*text*/) override { return Place(number); }
  bool string(std::string& text) override { return Place(std::move(text)); }
  bool binary(binary_t& /*bytes*/) override { return false; }

  bool start_array(size_t /*count*/) override { return Open(false); }
  bool start_object(size_t /*count*/) override { return Open(true); }
  bool key(std::string& name) override {
    // The name waits in its own container until the value is complete. A nested object has a
    // separate key, so reading its members does not overwrite this one.
    open.back().key = std::move(name);
    return true;
  }
  bool end_array() override { return Close(); }
  bool end_object() override { return Close(); }

  bool parse_error(size_t position, const std::string& /*token*/, const Library::exception& /*error*/) override {
    // Throwing leaves sax_parse at once, which is why Parse does not look at the result of that
    // call.
    throw JsonError(fmt::format("malformed JSON at byte {}", position));
  }

  JsonValue result;

 private:
  // An array or object whose end has not been read yet. isObject decides which of elements and
  // members is filled.
  struct Container {
    bool isObject = false;
    JsonArray elements;
    JsonObject members;
    std::string key;
  };

  bool Open(bool isObject) {
    // Checked before the push, so 64 containers may be open at once and the 65th throws.
    if (open.size() == deepestNesting) throw JsonError("JSON is nested too deeply");
    open.push_back({.isObject = isObject});
    return true;
  }

  bool Close() {
    // The container must be off the stack before Place runs, because Place puts the value into
    // whatever is then last: the parent, or the result when none is left.
    Container closed = std::move(open.back());
    open.pop_back();
    return closed.isObject ? Place(std::move(closed.members)) : Place(std::move(closed.elements));
  }

  // For {"a":[1]} the 1 goes into the array's elements, the array goes under "a" when it closes,
  // and the object becomes the result when it closes in turn.
  bool Place(JsonValue value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (Container& parent = open.back(); parent.isObject) {
      parent.members[parent.key] = std::move(value);
    } else {
      parent.elements.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Container> open;
};

// Prints each kind of value. Numbers go through fmt, because the library's are not always the shortest.
struct Printer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool flag) const { return fmt::to_string(flag); }
  std::string operator()(int64_t number) const { return fmt::to_string(number); }

  std::string operator()(double number) const {
    if (!std::isfinite(number)) throw JsonError(fmt::format("JSON cannot hold the number {}", number));
    const std::string text = fmt::to_string(number);
    // 2.0 prints as "2", which would be read back as an integer, so it becomes "2.0". Texts such
    // as "0.5" and "1e+20" already show that they are no integers.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
  }

  std::string operator()(const std::string& text) const {
    // The library does the quoting and escaping. -1 keeps the output on one line, false leaves
    // characters beyond ASCII as they are, and replace keeps bad UTF-8 from throwing.
    return Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
  }

  std::string operator()(const JsonArray& array) const {
    std::vector<std::string> elements;
    for (const JsonValue& element : array) elements.push_back(element.ToJson());
    return fmt::format("[{}]", fmt::join(elements, ","));
  }

  std::string operator()(const JsonObject& object) const {
    std::vector<std::string> members;
    // The key goes through the overload for texts, so it is quoted and escaped in the same way.
    for (const auto& [key, member] : object) members.push_back((*this)(key) + ':' + member.ToJson());
    return fmt::format("{{{}}}", fmt::join(members, ","));
  }
};

}  // namespace

JsonValue JsonValue::Parse(std::string_view json) {
  Builder builder;
  Library::sax_parse(json, &builder);
  // The move has to be written out, since a member of a local variable is not moved from by itself
  // on return.
  return std::move(builder.result);
}

std::string JsonValue::ToJson() const { return std::visit(Printer{}, value); }

}  // namespace engine
