#pragma once

#include <map>
#include <string>

#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"
#include "liveops/activities/BaseActivity.h"

// The register of the live events. Its loading step creates them all on one child object, after the clock and the
// tutorial, whose state they read. A look-up that fails is logged, and the activity counts as absent.
class ActivityMgr : public EngineSingleton<ActivityMgr>, public ILoadDataOnLoadingScene {
 public:
  engine::Routine LoadDataAsync() override;
  // Answers the list of those that were registered, for the log.
  std::string InitializeActivities();

  template <class TActivity>
  bool TryGetActivity(E_ActivityId activityId, engine::Handle<TActivity>& activityInstance) const {
    const engine::Handle<BaseActivity> registered = Find(activityId);
    activityInstance = registered.As<TActivity>();
    if (registered && !activityInstance) LogMismatch(activityId, *registered, engine::TypeName<TActivity>());
    return static_cast<bool>(activityInstance);
  }

  // True while it is running.
  bool CheckActivityState(E_ActivityId activityId) const;

  template <class N>
  N GetActivityData(E_ActivityId activityId, int id, N defaultValue) const {
    const engine::Handle<BaseActivity> activity = Find(activityId);
    return activity ? activity->GetDataByIndexChoice(id, defaultValue) : defaultValue;
  }

 private:
  engine::Handle<BaseActivity> Find(E_ActivityId activityId) const;
  static void LogMismatch(E_ActivityId activityId, const BaseActivity& registered, std::string_view requested);

  std::map<E_ActivityId, engine::Handle<BaseActivity>> activities;
};
