#pragma once

#include <array>

#include "foundation/config/SharedEnums.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"

class BaseUI;

// Says whether play has begun, and reports every frame that stutters together with the last screen shown.
class GameManager : public EngineSingleton<GameManager>, public ILoadDataOnLoadingScene {
 public:
  // True once the player exists, and from then on.
  bool OnTheGame() const { return onTheGame; }

  engine::Routine LoadDataAsync() override;

 private:
  struct UI_Show_Info {
    std::string ToString() const;

    E_UiId uiID = E_UiId::NullUI;
    float showTime = 0;
  };

  static constexpr int windowFrames = 60;

  void OnUpdate() override;
  engine::Routine GameProcess();
  void HandleOnOtherUIStateChange(bool onShow, BaseUI& baseUI);
  float AverageFps() const;

  bool onTheGame = false;
  std::array<float, windowFrames> _frameTimeWindow{};  // A ring.
  int _windowIndex = 0;
  double _totalFrameTime = 0;
  UI_Show_Info lastShowUIInfo;
};
