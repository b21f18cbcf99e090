/*
 * Carries calls into Java through JNI. Object and Class hold shared global references and pass
 * each method call to a short-lived Invocation, which converts the arguments, builds the
 * signature, looks the method up, runs it and reads the result. Failures are checked after each
 * step that can leave a Java exception pending, before its result is used. Objects that come back
 * go through Keep, which refuses null and makes them outlast the call.
 */
#include "engine/java/Java.h"

#include "engine/java/Jni.h"

namespace engine::java {
namespace {

constexpr const char* stringSignature = "Ljava/lang/String;";

// JNI writes an object type as L, the class name and a semicolon, such as Ljava/io/File; for
// java.io.File.
std::string SignatureOf(const std::string& className) { return 'L' + jni::BinaryName(className) + ';'; }

template <Returnable Result>
std::string SignatureOf() {
  if (std::is_void_v<Result>) return "V";
  if (std::same_as<Result, bool>) return "Z";
  // Text and Texts differ only in the bracket that marks an array.
  return std::string(std::same_as<Result, Texts> ? "[" : "") + stringSignature;
}

Reference Keep(const jni::Scope& env, jobject object, const std::string& source) {
  if (!object) throw JavaError("Java: " + source + " is null");
  // A local reference ends with its native frame, so a global one is taken for the shared pointer
  // to own. It is deleted when the last copy goes, which must therefore happen on the main thread
  // too.
  return {env->NewGlobalRef(object), [](void* kept) { jni::Scope()->DeleteGlobalRef(static_cast<jobject>(kept)); }};
}

Texts ReadTexts(const jni::Scope& env, jobjectArray array) {
  Texts texts;
  // A null array counts as having no elements, and a null element becomes an empty string.
  for (jsize i = 0, count = array ? env->GetArrayLength(array) : 0; i < count; ++i) {
    // GetObjectArrayElement makes a new local reference each time, so each turn of the loop has a
    // scope of its own.
    const jni::Scope element;
    texts.push_back(jni::ReadText(*element, element->GetObjectArrayElement(array, i)).value_or(""));
  }
  return texts;
}

// One call of one method, from finding it to reading its result.
class Invocation {
 public:
  enum Kind { onObject, onClass };

  Invocation(Kind kind, const Reference& receiver, const std::string& name, const Arguments& arguments = {})
      : isStatic(kind == onClass), target(static_cast<jobject>(receiver.get())), name(name) {
    // For a static call the receiver is the class itself. Otherwise the object's actual class is
    // asked, which also finds inherited methods.
    type = isStatic ? static_cast<jclass>(target) : env->GetObjectClass(target);
    for (const Argument& argument : arguments) {
      const std::string* text = std::get_if<std::string>(&argument);
      parameters += text ? stringSignature : "I";
      values.push_back(text ? jvalue{.l = jni::NewText(*env, *text)} : jvalue{.i = std::get<int32_t>(argument)});
      // Checked for each argument, because JNI allows hardly any call while an exception is
      // pending.
      env.ThrowIfFailed(name);
    }
  }

  template <Returnable Result>
  Result Run() const {
    // The result type is part of the lookup: a Java method that returns a boolean is not found by
    // Call<void>, even if the answer is of no interest.
    const jmethodID method = Find(SignatureOf<Result>());
    if constexpr (std::is_void_v<Result>) {
      isStatic ? env->CallStaticVoidMethodA(type, method, values.data())
               : env->CallVoidMethodA(target, method, values.data());
      env.ThrowIfFailed(name);
    } else if constexpr (std::same_as<Result, bool>) {
      const bool flag = isStatic ? env->CallStaticBooleanMethodA(type, method, values.data())
                                 : env->CallBooleanMethodA(target, method, values.data());
      // After an exception the flag means nothing, so the check comes before the return.
      env.ThrowIfFailed(name);
      return flag;
    } else if constexpr (std::same_as<Result, Text>) {
      return jni::ReadText(*env, RunForLocal(method));
    } else {
      return ReadTexts(env, static_cast<jobjectArray>(RunForLocal(method)));
    }
  }

  Object RunForObject(const std::string& resultType) const {
    return Object(Keep(env, RunForLocal(Find(SignatureOf(resultType))), name + "()"));
  }

 private:
  jmethodID Find(const std::string& resultSignature) const {
    // A String and an int with a bool result make (Ljava/lang/String;I)Z.
    const std::string signature = '(' + parameters + ')' + resultSignature;
    const jmethodID method = isStatic ? env->GetStaticMethodID(type, name.c_str(), signature.c_str())
                                      : env->GetMethodID(type, name.c_str(), signature.c_str());
    // A failed lookup gives a null ID that must not be called. The message carries the signature,
    // since a wrong argument or result type fails just like a wrong name.
    env.ThrowIfFailed(name + signature);
    return method;
  }

  jobject RunForLocal(jmethodID method) const {
    const jobject result = isStatic ? env->CallStaticObjectMethodA(type, method, values.data())
                                    : env->CallObjectMethodA(target, method, values.data());
    env.ThrowIfFailed(name);
    return result;
  }

  // Declared first, so that it is built before the other members and destroyed after them: `type`
  // and `values` hold local references made through it.
  jni::Scope env;
  bool isStatic;
  jobject target;
  jclass type;
  std::string name;
  std::string parameters;
  std::vector<jvalue> values;
};

}  // namespace

template <Returnable Result>
Result Object::Call(const std::string& method, const Arguments& arguments) const {
  return Invocation(Invocation::onObject, reference, method, arguments).Run<Result>();
}
// The template's body is visible only in this file, so each result type has to be instantiated
// here. A new one also needs its place in Returnable, SignatureOf and Run.
template void Object::Call<void>(const std::string&, const Arguments&) const;
template bool Object::Call<bool>(const std::string&, const Arguments&) const;
template Text Object::Call<Text>(const std::string&, const Arguments&) const;
template Texts Object::Call<Texts>(const std::string&, const Arguments&) const;

Object Object::CallForObject(const std::string& method, const std::string& type) const {
  return Invocation(Invocation::onObject, reference, method).RunForObject(type);
}

Class Object::GetClass() const {
  const jni::Scope env;
  // This is the class that the object was created as, which may be a subclass of the declared one.
  return Class(Keep(env, env->GetObjectClass(static_cast<jobject>(reference.get())), "getClass()"));
}

Class Class::Find(const std::string& name) {
  const jni::Scope env;
  return Class(Keep(env, env.FindClass(name), name));
}

template <Returnable Result>
Result Class::CallStatic(const std::string& method, const Arguments& arguments) const {
  return Invocation(Invocation::onClass, reference, method, arguments).Run<Result>();
}
template void Class::CallStatic<void>(const std::string&, const Arguments&) const;
template bool Class::CallStatic<bool>(const std::string&, const Arguments&) const;
template Text Class::CallStatic<Text>(const std::string&, const Arguments&) const;
template Texts Class::CallStatic<Texts>(const std::string&, const Arguments&) const;

Object Class::CallStaticForObject(const std::string& method, const std::string& type) const {
  return Invocation(Invocation::onClass, reference, method).RunForObject(type);
}

Object Class::GetStatic(const std::string& field, const std::string& type) const {
  const jni::Scope env;
  const auto owner = static_cast<jclass>(reference.get());
  const jfieldID id = env->GetStaticFieldID(owner, field.c_str(), SignatureOf(type).c_str());
  // Must come before the field is read, as the ID is null when there is no such field of that
  // type.
  env.ThrowIfFailed(field);
  return Object(Keep(env, env->GetStaticObjectField(owner, id), field));
}

}  // namespace engine::java
