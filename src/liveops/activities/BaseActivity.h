#pragma once

#include <string_view>
#include <variant>

#include "engine/scene/Component.h"
#include "foundation/tools/Logging.h"
#include "liveops/activities/ActivityId.h"

// A live event. ActivityMgr creates one of each behind the loading screen, and it lives for the whole run. Whether it
// is running is not saved: Initialize works that out anew. Each start and end is announced on the event bus.
class BaseActivity : public engine::Component {
 public:
  // Sets ID first and hasInit last. Only an activity that answers true is registered.
  virtual bool Initialize() { return false; }
  virtual bool CheckCanStartActivity() { return false; }
  // Both answer whether it is running now, and announce it even when nothing changed.
  virtual bool StartActivity() { return SetRunning(true); }
  virtual bool EndActivity() { return SetRunning(false); }

  bool OnActivityState() const { return onActivityState; }

  // The default for an index that the activity does not answer, or answers with another type.
  template <class N>
  N GetDataByIndexChoice(int index, N defaultValue) {
    return std::get<N>(DataAt(index, defaultValue));
  }

  void ActivityLog(std::string_view message, LogLevel level = LogLevel::Info,
                   engine::log::Where where = engine::log::Where::current()) const;

 protected:
  using Value = std::variant<bool, int, float>;
  // The answer has the type of the default.
  virtual Value DataAt(int /*index*/, Value defaultValue) { return defaultValue; }

  E_ActivityId ID = E_ActivityId::Null;
  bool hasInit = false;

 private:
  bool SetRunning(bool running);

  bool onActivityState = false;
};
