#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Error.h"

// Calls into Java, for the main thread only. A method is found by its name and by the signature that its arguments
// and result make. Java answers later through messages: see Player.h.
//
//   java::Class::Find("com.example.Shop").CallStatic<bool>("sells", {"apple", 3});
//
// The virtual machine starts with the first call and lasts as long as the process, so a run that makes none needs no
// Java at all. The environment's CLASSPATH says where the Java side is.
namespace engine::java {

// Java threw, or there is no such class, method or object, or no Java side.
class JavaError : public Error {
 public:
  using Error::Error;
};

using Argument = std::variant<std::string, int32_t>;
using Arguments = std::vector<Argument>;

// A String, which may be null.
using Text = std::optional<std::string>;
// A String[]. A null one is empty.
using Texts = std::vector<std::string>;

template <class T>
concept Returnable = std::is_void_v<T> || std::same_as<T, bool> || std::same_as<T, Text> || std::same_as<T, Texts>;

// Keeps a Java object from being collected.
using Reference = std::shared_ptr<void>;

class Class;

// A Java object, never null: whatever would answer a null one throws instead.
class Object {
 public:
  explicit Object(Reference reference) : reference(std::move(reference)) {}

  template <Returnable Result = void>
  Result Call(const std::string& method, const Arguments& arguments = {}) const;
  // `type` is the class that the method is declared to return, such as "java.io.File".
  Object CallForObject(const std::string& method, const std::string& type) const;

  Class GetClass() const;

 private:
  Reference reference;
};

// A Java class, for its static members.
class Class {
 public:
  explicit Class(Reference reference) : reference(std::move(reference)) {}
  static Class Find(const std::string& name);

  template <Returnable Result = void>
  Result CallStatic(const std::string& method, const Arguments& arguments = {}) const;
  // `type` is the class that the member is declared with.
  Object CallStaticForObject(const std::string& method, const std::string& type) const;
  Object GetStatic(const std::string& field, const std::string& type) const;

 private:
  Reference reference;
};

}  // namespace engine::java
