#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/config/SharedEnums.h"
#include "liveops/activities/ActivityId.h"

enum class TaskType;

namespace engine {
class Button;
class Text;
}  // namespace engine

struct ActivityButtonPair {
  void Describe(engine::Fields& fields);

  E_ActivityId ActivityID = E_ActivityId::Null;
  engine::Handle<engine::Button> LinkedButton;  // Its first child is its red dot.
};

// The HUD's ways into the live events. Each button shows while its activity runs.
class ActivityEnterController : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void HandleOpenUI(E_UiId openUIid);
  void RefreshActivityButtonState(E_ActivityId id, bool isOn);
  void SetBtnRedPointShow(E_ActivityId activityId, bool show);

 private:
  void OnCreate() override;
  void OnEnable() override { GetProfitActivityCountdown(); }
  void OnStart() override;
  // The contest runs on while the game stands still.
  void OnBackground(bool /*inBackground*/) override { GetProfitActivityCountdown(); }

  void InitializeActivityDictionary();
  void ActivityBtnInit();
  void OnNewTaskComplete(TaskType /*type*/) { SetBtnRedPointShow(E_ActivityId::Task, true); }
  void GetProfitActivityCountdown();
  void UpdateProfitActivityRestTimer();

  std::vector<ActivityButtonPair> _activityButtonConfig;
  std::map<E_ActivityId, engine::Handle<engine::Button>> m_ActivityButtonDic;
  engine::Handle<engine::Text> profitActivityRestTimerTxt;
  float f_ProfitActivityRestTimer = -1;
  bool canEnterActivity = false;
};
