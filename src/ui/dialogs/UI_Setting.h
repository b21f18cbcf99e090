#pragma once

#include "ui/framework/BaseUI.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

// Volumes, the view's sensitivity, the frame rate and the language. Each takes effect at once.
class UI_Setting : public BaseUI {
 public:
  void Describe(engine::Fields& fields) override;
  void UiInfoInit() override { DeclareKeptAbove(E_UiId::Setting); }
  void UIInit() override;
  void ShowUI() override;

 private:
  void SetAudioValue(float volume);
  void SetMusicValue(float volume);
  void SetPlayerSensitivity(float sensitivity);
  static void SetFrameRate(int fps);
  static void SetSetDebugMode(bool isOn);

  engine::Handle<engine::Slider> s_Audio, s_Music, s_Faster;
  engine::Handle<engine::Toggle> t_30FPS, t_60FPS;
};
