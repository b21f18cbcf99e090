/*
 * Carries messages from Java's threads to scene objects on the main thread. SendMessage, which
 * BindPlayerClass registers as a native method on the first call of CurrentActivity, puts each
 * message into an inbox behind a lock. DeliverMessages takes them all out and hands them on one by
 * one, logging those that nothing accepts.
 */
#include "engine/java/Player.h"

#include <fmt/format.h>

#include <mutex>

#include "engine/java/Jni.h"
#include "engine/scene/Component.h"

namespace engine::java {
namespace {

constexpr const char* playerClassName = "com.aisleone.engine.Player";

struct SentMessage {
  std::string object;
  std::string operation;
  std::string text;
};

std::mutex inboxLock;
std::vector<SentMessage> inbox;

// Runs on whichever thread Java sends from.
void JNICALL SendMessage(JNIEnv* env, jclass /*player*/, jstring object, jstring operation, jstring text) {
  const auto read = [env](jstring string) { return jni::ReadText(*env, string).value_or(""); };
  SentMessage message{read(object), read(operation), read(text)};
  // The strings are converted before the lock is taken, so it is held only for the push.
  const std::lock_guard guard(inboxLock);
  inbox.push_back(std::move(message));
}

std::vector<SentMessage> TakeInbox() {
  const std::lock_guard guard(inboxLock);
  // Taking the whole list releases the lock before delivery, so an operation that makes Java send
  // again does not block on it; the new message goes out with the next batch.
  return std::exchange(inbox, {});
}

Class BindPlayerClass() {
  char name[] = "sendMessage";
  char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
  const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&SendMessage)};

  const jni::Scope env;
  env->RegisterNatives(env.FindClass(playerClassName), &method, 1);
  env.ThrowIfFailed(name);
  return Class::Find(playerClassName);
}

}  // namespace

Object CurrentActivity() {
  static const Class playerClass = BindPlayerClass();
  return playerClass.GetStatic("currentActivity", "android.app.Activity");
}

void DeliverMessages() {
  for (const auto& [object, operation, text] : TakeInbox()) {
    const Handle<SceneObject> receiver = SceneObject::FindByName(object);
    if (receiver && receiver->SendMessage(operation, {.value = text})) continue;
    log::Error(fmt::format("Nothing receives Java's message {} to {}", operation, object));
  }
}

}  // namespace engine::java
