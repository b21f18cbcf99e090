/*
 * Starts a Java virtual machine inside the process and wraps the JNI calls that the bridge builds
 * on. The first Scope starts the machine through MainThreadEnv, and later ones reuse its JNIEnv;
 * each opens a frame of local references that its destructor pops. Java reports a failure by
 * leaving an exception pending, which ThrowIfFailed turns into a JavaError, so it belongs right
 * after a call that can fail.
 */
#include "engine/java/Jni.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/text/Utf16.h"

namespace engine::java::jni {
namespace {

constexpr jint localReferences = 16;

JNIEnv& StartMachine() {
  const char* classPath = std::getenv("CLASSPATH");
  if (!classPath || !*classPath) throw JavaError("There is no Java side: CLASSPATH is not set");

  void* library = dlopen(JVM_LIBRARY, RTLD_NOW);
  // dlsym is skipped when the library did not load, so that dlerror below still tells of that
  // first failure.
  const auto create =
      reinterpret_cast<decltype(&JNI_CreateJavaVM)>(library ? dlsym(library, "JNI_CreateJavaVM") : nullptr);
  if (!create) throw JavaError(fmt::format("Cannot load Java: {}", dlerror()));

  std::string settings[] = {
      fmt::format("-Djava.class.path={}", classPath),
      "-Xrs",    // SIGINT and SIGTERM stay ours, so that the game saves before it ends.
      "-Xss8m",  // Java fences off the main thread's stack at this size, for our code too.
      "-XX:+UseSerialGC",
      "-XX:-UsePerfData",  // The machine is never shut down, and would leave its statistics in /tmp.
  };
  std::vector<JavaVMOption> options;
  // Java gets pointers into `settings`, which therefore has to outlive the call to `create`.
  for (std::string& setting : settings) options.push_back({.optionString = setting.data()});
  JavaVMInitArgs arguments{
      .version = JNI_VERSION_1_6, .nOptions = static_cast<jint>(options.size()), .options = options.data()};

  JavaVM* machine = nullptr;
  void* env = nullptr;
  if (const jint status = create(&machine, &env, &arguments); status != JNI_OK) {
    throw JavaError(fmt::format("Cannot start Java (status {})", status));
  }
  // A JNIEnv is valid only on its own thread, here the one that made the first Scope.
  return *static_cast<JNIEnv*>(env);
}

JNIEnv& MainThreadEnv() {
  // When StartMachine throws, the static stays unset and the next Scope tries again.
  static JNIEnv& env = StartMachine();
  return env;
}

// The exception's class and message.
std::string Describe(JNIEnv& env, jthrowable thrown) {
  const jmethodID toString = env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
  const jobject description = toString ? env.CallObjectMethod(thrown, toString) : nullptr;
  env.ExceptionClear();  // Describing it may throw too.
  return ReadText(env, description).value_or("an exception");
}

}  // namespace

Scope::Scope() : env(MainThreadEnv()) {
  if (env.PushLocalFrame(localReferences) == JNI_OK) return;
  env.ExceptionClear();
  // The destructor does not run after a throw here, so only a frame that was really pushed gets
  // popped.
  throw JavaError("Java is out of memory");
}

void Scope::ThrowIfFailed(std::string_view attempt) const {
  if (!env.ExceptionCheck()) return;
  const jthrowable thrown = env.ExceptionOccurred();
  // Cleared before Describe, because JNI forbids most calls while an exception is pending;
  // `thrown` stays a valid local reference.
  env.ExceptionClear();
  throw JavaError(fmt::format("Java: {} failed with {}", attempt, Describe(env, thrown)));
}

jclass Scope::FindClass(const std::string& name) const {
  const jclass found = env.FindClass(BinaryName(name).c_str());
  ThrowIfFailed(name);
  return found;
}

std::string BinaryName(std::string className) {
  std::ranges::replace(className, '.', '/');
  return className;
}

jstring NewText(JNIEnv& env, std::string_view text) {
  const std::u16string units = ToUtf16(text);
  // The length counts UTF-16 units, so an emoji usually takes 2, and no terminator is needed.
  return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

Text ReadText(JNIEnv& env, jobject string) {
  if (!string) return std::nullopt;
  const auto text = static_cast<jstring>(string);
  std::u16string units(env.GetStringLength(text), 0);
  env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return FromUtf16(units);
}

}  // namespace engine::java::jni
