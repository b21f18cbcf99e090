/*
 * Connects sliders, toggles and buttons to the objects that own the settings. The screen keeps no
 * copies: ShowUI reads volumes and sensitivity back at every show, and each change goes straight
 * to its owner. The frame rate is the exception, since its toggles are set once, in UIInit, from
 * the saved number.
 */
#include "ui/dialogs/UI_Setting.h"

#include "engine/platform/Platform.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/GameTool.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/config/GameDefine.h"
#include "foundation/debug/DebugShowManager.h"
#include "foundation/locale/LocalizationManager.h"
#include "shopfloor/player/PBehaviour.h"

using namespace engine;
using GameDefine::SAVE_TARGET_FRAME_RATE_KEY_NAME;

ENGINE_COMPONENT(UI_Setting);

void UI_Setting::Describe(Fields& fields) {
  BaseUI::Describe(fields);
  fields("s_Audio", s_Audio);
  fields("s_Music", s_Music);
  fields("s_Faster", s_Faster);
  fields("t_30FPS", t_30FPS);
  fields("t_60FPS", t_60FPS);
}

void UI_Setting::UIInit() {
  s_Audio->onValueChanged.Add(this, &UI_Setting::SetAudioValue);
  s_Music->onValueChanged.Add(this, &UI_Setting::SetMusicValue);
  // The range, a fifth to twice the default, is set before the listener is added, so fitting the
  // slider into it cannot change the player's sensitivity.
  s_Faster->SetMinValue(0.2f * GameDefine::defaultSensitivity);
  s_Faster->SetMaxValue(2 * GameDefine::defaultSensitivity);
  s_Faster->onValueChanged.Add(this, &UI_Setting::SetPlayerSensitivity);

  const auto t_Debug = Find<Toggle>("debug.tog");
  // SetSetDebugMode uses the manager without a check and relies on the toggle being hidden when
  // there is none.
  t_Debug->Object().SetActive(bool(DebugShowManager::instance));
  t_Debug->onValueChanged.Add(&UI_Setting::SetSetDebugMode);

  BindButton("返回.btn", {this, &UI_Setting::HideThis});
  BindButton("Right.btn", [] { LocalizationManager::Instance()->NextLocale(); });
  BindButton("Left.btn", [] { LocalizationManager::Instance()->LastLocale(); });

  (GameTool::GetInt(SAVE_TARGET_FRAME_RATE_KEY_NAME) >= 32 ? t_60FPS : t_30FPS)->SetOnSilently(true);
  // The two are a group, so this one hears every change.
  t_60FPS->onValueChanged.Add([](bool on) { SetFrameRate(on ? 60 : 30); });
  BaseUI::UIInit();
}

void UI_Setting::ShowUI() {
  BaseUI::ShowUI();
  // Set silently so that showing the screen does not write the values back through the listeners.
  s_Audio->SetValueSilently(AudioManager::Instance()->VolumeValue());
  s_Music->SetValueSilently(AudioManager::Instance()->MusicValue());
  if (GameDefine::p_Control) s_Faster->SetValueSilently(GameDefine::p_Control->Sensitivity());
}

void UI_Setting::SetAudioValue(float volume) { AudioManager::Instance()->SetVolumeValue(volume); }
void UI_Setting::SetMusicValue(float volume) { AudioManager::Instance()->SetMusicValue(volume); }

void UI_Setting::SetPlayerSensitivity(float sensitivity) {
  // Without a player control the change is dropped, and the next show that finds one puts its real
  // value on the slider.
  if (GameDefine::p_Control) GameDefine::p_Control->SetSensitivity(sensitivity);
}

void UI_Setting::SetFrameRate(int fps) {
  platform::SetTargetFrameRate(fps);
  // Saved as the plain number, which UIInit compares with 32: 60 selects the 60 toggle, 30 the
  // other.
  GameTool::SetInt(SAVE_TARGET_FRAME_RATE_KEY_NAME, fps);
}

void UI_Setting::SetSetDebugMode(bool isOn) { DebugShowManager::instance->SetHideOrShowDebugWindowsInGame(isOn); }
