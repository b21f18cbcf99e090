#pragma once

#include "engine/scene/Component.h"

class ISensedByplayer;
class PBehaviour;

// The player's gaze: the nearest item on the ray through the centre of the screen. Whatever is no item, walls
// included, does not block it.
class LookWhatLook final : public engine::Component {
 public:
  // What a gaze along that ray would rest on.
  static engine::Handle<ISensedByplayer> FindOn(const engine::Ray& ray);

  // It sees nothing before this.
  void Init(PBehaviour& player) { myBrain = player; }

  engine::Handle<ISensedByplayer> I_OnLook() const { return i_OnLook; }
  // The old item hears that the gaze has left before the new one hears that it has come.
  void EyeLineCheck();
  void ClearOnLook();

 private:
  void OnFixedUpdate() override;

  engine::Handle<PBehaviour> myBrain;
  engine::Handle<ISensedByplayer> i_OnLook;
};
