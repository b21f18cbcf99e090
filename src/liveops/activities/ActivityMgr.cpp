/*
 * Creates the activities on one holder object and keeps a handle to each one that initialized.
 * Every look-up goes through Find, which logs a miss and answers an empty handle, so callers need
 * only test the handle. A look-up made before the loading step has run finds nothing.
 */
#include "liveops/activities/ActivityMgr.h"

#include "foundation/GameTool.h"
#include "foundation/config/GameDefine.h"

using namespace engine;

ENGINE_COMPONENT(ActivityMgr);

Routine ActivityMgr::LoadDataAsync() {
  ScriptLog("\n活动加载" + InitializeActivities());
  GameTool::LogDivider();
  // All activities are set up by now; the step only gives up a frame before it ends.
  co_await NextFrame();
}

std::string ActivityMgr::InitializeActivities() {
  SceneObject& holder = GameTool::CreateChildToParent(Object(), "All_Activity_Obj");
  std::string added = "\n";
  for (const E_ActivityId id : EnumValues<E_ActivityId>()) {
    if (id == E_ActivityId::Null) continue;
    const ComponentMaker maker = GameDefine::GetActivityScript(id);
    // An ID without a script is passed over without a log line.
    if (!maker) continue;

    const std::string name = EnumName(id);
    // The cast is empty when the script is not a BaseActivity. Such a component, like one whose
    // Initialize fails, stays on the holder but is not registered.
    const auto activity = Handle(holder.AddComponent(maker)).As<BaseActivity>();
    if (!activity) {
      ScriptLog(fmt::format("Activity type for ID {} <b>is not a valid BaseActivity<Component>.</b>\n", name),
                LogLevel::Error);
    } else if (activity->Initialize()) {
      // Comes after Initialize, so an activity that starts itself there announces it while Find
      // still misses it. A listener to that event must not look the activity up at once.
      activities.emplace(id, activity);
      added += fmt::format("Has add activity：{} \n", name);
    } else {
      ScriptLog(fmt::format("Activity type for ID {} <b>Script initialize fail.</b> \n", name), LogLevel::Warning);
    }
  }
  return added;
}

bool ActivityMgr::CheckActivityState(E_ActivityId activityId) const {
  const Handle<BaseActivity> activity = Find(activityId);
  return activity && activity->OnActivityState();
}

Handle<BaseActivity> ActivityMgr::Find(E_ActivityId activityId) const {
  const auto entry = activities.find(activityId);
  if (entry == activities.end()) {
    ScriptLog(fmt::format("Activity <b>{}</b> not registered.", EnumName(activityId)));
    return nullptr;
  }
  // Only filled handles are registered, so an empty one has lost its activity since. It is
  // returned as it is and counts as absent.
  if (!entry->second) {
    ScriptLog(fmt::format("Unexpected null instance for activity {}.", EnumName(activityId)), LogLevel::Error);
  }
  return entry->second;
}

void ActivityMgr::LogMismatch(E_ActivityId activityId, const BaseActivity& registered, std::string_view requested) {
  ScriptLog(fmt::format("Type mismatch: Activity {} is {}, but requested {}.", EnumName(activityId),
                        registered.TypeName(), requested),
            LogLevel::Error);
}
