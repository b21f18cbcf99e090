/*
 * Scripts the Java side of a test and reads back what the game called there. Script and record
 * both live in one Java class, and every function except Install is a static call to it through
 * the engine's own bridge. Install has to come first: it sets environment variables that the
 * virtual machine reads when it starts, and the first lookup of the class can start it.
 */
#include "java/JavaSide.h"

#include <cstdlib>

#include "engine/java/Java.h"
#include "engine/text/JsonValue.h"
#include "support/Frames.h"

// The virtual machine never frees its memory, and raises SIGSEGV on purpose.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:handle_segv=0"; }

namespace test::javaSide {
namespace {

using namespace engine;

java::Class Script() { return java::Class::Find("com.aisleone.test.Script"); }

}  // namespace

void Install() {
  setenv("CLASSPATH", JAVA_SIDE, true);
  setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", true);  // A misuse of JNI ends the process.
}

void Answer(const std::string& method, const std::string& text) { Script().CallStatic("answer", {method, text}); }

void Fail(const std::string& method) { Script().CallStatic("fail", {method}); }

void Reply(const std::string& method, const std::string& message, const std::string& text) {
  Script().CallStatic("reply", {method, message, text});
}

void Send(const std::string& message, const std::string& text) {
  Script().CallStatic("send", {message, text});
  RunFrames();
}

void SendAdEvents(const std::string& adType, const std::vector<std::string>& eventTypes) {
  // Each event gets its own message and its own frames, so the game has handled one before the
  // next is sent.
  for (const std::string& eventType : eventTypes) {
    Send("OnAdResult", JsonValue(JsonObject{{"eventType", eventType}, {"adType", adType}, {"adId", 7}}).ToJson());
  }
}

std::vector<std::string> TakeCalls(std::string_view prefix) {
  java::Texts calls = Script().CallStatic<java::Texts>("takeCalls");
  // The filter runs after Java has handed over its whole record, so calls that do not match are
  // lost to later takes.
  std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(prefix); });
  return calls;
}

std::vector<std::string> TakeEvents() {
  // The bracket belongs to the prefix, as it keeps trackUserSet( out.
  constexpr std::string_view prefix = "track(";
  std::vector<std::string> names;
  for (const std::string& call : TakeCalls(prefix)) {
    // Cuts the 6 characters of "track(" in front and the closing bracket at the end, which leaves
    // the bare JSON.
    const std::string json = call.substr(prefix.size(), call.size() - prefix.size() - 1);
    names.push_back(JsonValue::Parse(json)["eventName"].AsText());
  }
  return names;
}

}  // namespace test::javaSide
