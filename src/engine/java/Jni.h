#pragma once

#include <jni.h>

#include <string_view>

#include "engine/java/Java.h"

// What this folder's files share. No other may include it.
namespace engine::java::jni {

// The main thread's way into the virtual machine, which the first one starts. Native code that Java never called has
// nobody to free its local references, so those made during a scope end with it.
class Scope {
 public:
  Scope();
  ~Scope() { env.PopLocalFrame(nullptr); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  JNIEnv* operator->() const { return &env; }
  JNIEnv& operator*() const { return env; }

  // Clears a pending Java exception and throws it as a JavaError that names `attempt`.
  void ThrowIfFailed(std::string_view attempt) const;
  jclass FindClass(const std::string& name) const;

 private:
  JNIEnv& env;
};

// "java.io.File" becomes "java/io/File".
std::string BinaryName(std::string className);

// Both go through UTF-16, because JNI's own "UTF" is not UTF-8 for an emoji. Any thread may use them with its `env`.
jstring NewText(JNIEnv& env, std::string_view text);
Text ReadText(JNIEnv& env, jobject string);

}  // namespace engine::java::jni
