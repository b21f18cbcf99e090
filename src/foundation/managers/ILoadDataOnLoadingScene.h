#pragma once

#include "engine/scene/Routine.h"

// A manager with work to do behind the loading screen. The loader runs each step to its end, in the managers' order.
class ILoadDataOnLoadingScene {
 public:
  virtual engine::Routine LoadDataAsync() = 0;

 protected:
  ~ILoadDataOnLoadingScene() = default;
};
