/*
 * Restores the player's audio switches and volumes from the save, and stores and applies them as
 * they change. Loading writes the fields directly and ends in one ApplyVolumes; the volume setters
 * save first and then call it too. It needs the music source, so InitAudioManager must have
 * created that before.
 */
#include "engine/audio/AudioSource.h"
#include "engine/text/Parse.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/saves/SavedRecords.h"

using namespace engine;

namespace {

// These names find a player's saved settings; renaming one makes the old entry go unread.
constexpr std::string_view s_AUDIO_VOLUME_KEY = "AUDIO_VOLUME";
constexpr std::string_view s_MUSIC_VOLUME_KEY = "MUSIC_VOLUME";
constexpr std::string_view s_FX_VOLUME_KEY = "FX_VOLUME";
constexpr std::string_view s_OPEN_AUDIO_STATE_KEY = "IS_OPEN_AUDIO";
constexpr std::string_view s_OPEN_MUSIC_STATE_KEY = "IS_OPEN_MUSIC";
constexpr std::string_view s_OPEN_FX_STATE_KEY = "IS_OPEN_FX";

void Restore(std::string_view key, bool& isOn) {
  isOn = GameTool::ReadSaved<bool>(key, [](std::string_view text) { return ParseBool(text); }).value_or(isOn);
}
void Restore(std::string_view key, float& volume) { volume = GameTool::GetFloatWithin(key, volume, {0, 1}); }

}  // namespace

void AudioManager::LoadMusicState() {
  Restore(s_OPEN_AUDIO_STATE_KEY, isOpenAudio);
  Restore(s_OPEN_MUSIC_STATE_KEY, isOpenMusicAudio);
  Restore(s_OPEN_FX_STATE_KEY, isOpenFxAudio);
  Restore(s_AUDIO_VOLUME_KEY, f_AudioValue);
  Restore(s_MUSIC_VOLUME_KEY, f_MusicValue);
  Restore(s_FX_VOLUME_KEY, f_EffectValue);
  ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
  // A main volume of 0.5 and a music volume of 0.8 give 0.4.
  musicSource->volume = f_AudioValue * f_MusicValue;
  for (const Handle<AudioSource>& source : effectPool) source->volume = f_AudioValue * f_EffectValue;
}

void AudioManager::SetVolumeValue(float value) {
  f_AudioValue = value;
  GameTool::SetFloat(s_AUDIO_VOLUME_KEY, value);
  SetMusicValue(f_MusicValue);
  SetEffectValue(f_EffectValue);
}

void AudioManager::SetMusicValue(float value) {
  f_MusicValue = value;
  GameTool::SetFloat(s_MUSIC_VOLUME_KEY, value);
  ApplyVolumes();
}

void AudioManager::SetEffectValue(float value) {
  f_EffectValue = value;
  GameTool::SetFloat(s_FX_VOLUME_KEY, value);
  ApplyVolumes();
}

void AudioManager::OpenOrCloseAudio(bool isOn) {
  isOpenAudio = isOn;
  GameTool::SetBool(s_OPEN_AUDIO_STATE_KEY, isOn);
  // Writes the music switch as well, so turning everything on also turns on music that was off
  // before. The effect switch keeps its value, as PlayFXAudio checks both.
  OpenOrCloseBGMAudio(isOn);
}

void AudioManager::OpenOrCloseBGMAudio(bool isOn) {
  isOpenMusicAudio = isOn;
  GameTool::SetBool(s_OPEN_MUSIC_STATE_KEY, isOn);
  if (!isOn) {
    musicSource->Pause();
  } else if (!musicSource->IsPlaying()) {
    musicSource->Play();
  }
}

void AudioManager::OpenOrCloseFxAudio(bool isOn) {
  isOpenFxAudio = isOn;
  GameTool::SetBool(s_OPEN_FX_STATE_KEY, isOn);
  if (isOn) return;
  // PlayFXAudio sets a clip before it plays, so the emptied sources can be used again.
  for (const Handle<AudioSource>& source : effectPool) source->SetClip(nullptr);
}
