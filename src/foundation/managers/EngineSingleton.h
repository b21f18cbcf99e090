#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/tools/Logging.h"

// The object that carries the managers for the whole run. Absent, with an error, before start-up has made it.
engine::Handle<engine::SceneObject> FindManagerRoot();

// The base of a manager on the root object. InitProject.cpp lists them in their order.
template <class T>
class EngineSingleton : public engine::Component {
 public:
  // Looked up once: a manager that is asked for before it was added stays absent for the whole run. So in OnCreate,
  // use only the managers before your own.
  static engine::Handle<T> Instance() {
    if (alreadyUse) return instance;
    if (const auto root = FindManagerRoot()) {
      instance = root->template GetComponent<T>();
      alreadyUse = true;
    }
    return instance;
  }

  bool HasInit() const { return hasInit; }

  static const std::string& ScriptName() {
    static const std::string scriptName = engine::TypeName<T>();
    return scriptName;
  }

  static void ScriptLog(std::string_view message, LogLevel level = LogLevel::Info,
                        engine::log::Where where = engine::log::Where::current()) {
    GameTool::LogAt(level, ScriptName(), message, where);
  }

 protected:
  // The manager sets it when the work that others wait for is done.
  bool hasInit = false;

 private:
  static inline engine::Handle<T> instance;
  static inline bool alreadyUse = false;
};
