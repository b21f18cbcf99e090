// What a build made without a Java development kit has in place of the bridge: every call finds no Java side, as one
// without CLASSPATH does. Only a phone's channels need Java, so a player on the desktop can build the game without it.

#include "engine/java/Java.h"
#include "engine/java/Player.h"

namespace engine::java {
namespace {

[[noreturn]] void Refuse() { throw JavaError("There is no Java side: the game was built without Java"); }

}  // namespace

template <Returnable Result>
Result Object::Call(const std::string& /*method*/, const Arguments& /*arguments*/) const {
  Refuse();
}
template void Object::Call<void>(const std::string&, const Arguments&) const;
template bool Object::Call<bool>(const std::string&, const Arguments&) const;
template Text Object::Call<Text>(const std::string&, const Arguments&) const;
template Texts Object::Call<Texts>(const std::string&, const Arguments&) const;

Object Object::CallForObject(const std::string& /*method*/, const std::string& /*type*/) const { Refuse(); }
Class Object::GetClass() const { Refuse(); }
Class Class::Find(const std::string& /*name*/) { Refuse(); }

template <Returnable Result>
Result Class::CallStatic(const std::string& /*method*/, const Arguments& /*arguments*/) const {
  Refuse();
}
template void Class::CallStatic<void>(const std::string&, const Arguments&) const;
template bool Class::CallStatic<bool>(const std::string&, const Arguments&) const;
template Text Class::CallStatic<Text>(const std::string&, const Arguments&) const;
template Texts Class::CallStatic<Texts>(const std::string&, const Arguments&) const;

Object Class::CallStaticForObject(const std::string& /*method*/, const std::string& /*type*/) const { Refuse(); }
Object Class::GetStatic(const std::string& /*field*/, const std::string& /*type*/) const { Refuse(); }

Object CurrentActivity() { Refuse(); }

// Nothing can have been sent.
void DeliverMessages() {}

}  // namespace engine::java
