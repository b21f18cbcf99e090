#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "foundation/managers/EngineSingleton.h"
#include "foundation/managers/ILoadDataOnLoadingScene.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

// Plays the looping music and any number of effects, each by its clip's name, and keeps the player's volumes and
// switches. Effects share a pool of sources that grows when all are busy and shrinks again in quiet play.
class AudioManager : public EngineSingleton<AudioManager>, public ILoadDataOnLoadingScene {
 public:
  // Creates the sources and restores the settings. Once, at boot.
  void InitAudioManager();
  engine::Routine LoadDataAsync() override;

  // At the zero position it has no direction, and the distances do not count.
  void PlayFXAudio(std::string_view name, engine::Vec3 position = {}, float minDistance = 1, float maxDistance = 7);
  // While the music is switched off, the track waits for it to be switched on.
  void PlayMusic(std::string_view name);
  // An effect, or else a track; empty, with an error, when there is neither.
  engine::Asset<engine::AudioClip> GetAudioClip(std::string_view name) const;

  // Volumes run from 0 to 1, and the first scales the other two. Every setter saves.
  float VolumeValue() const { return f_AudioValue; }
  float MusicValue() const { return f_MusicValue; }
  void SetVolumeValue(float value);
  void SetMusicValue(float value);
  void SetEffectValue(float value);

  // The first switches the music with it.
  void OpenOrCloseAudio(bool isOn);
  void OpenOrCloseBGMAudio(bool isOn);
  void OpenOrCloseFxAudio(bool isOn);

  // Reads the switches and the volumes from the save. A damaged one stays as it is.
  void LoadMusicState();

 private:
  using ClipsByName = std::map<std::string, engine::Asset<engine::AudioClip>, std::less<>>;

  static constexpr size_t initialPoolSize = 5;

  void OnUpdate() override;

  void LoadClips(const std::string& folder, ClipsByName& clips, std::string_view duplicateWarning,
                 std::string_view listingLine, std::string& listing);
  engine::AudioSource& CreateSource(std::string name);
  void CreateEffectPool();
  engine::AudioSource& CreateNewAudioSourceInPool();
  engine::AudioSource& IdleEffectSource();
  void ApplyVolumes();

  ClipsByName dicMusicClip;
  ClipsByName dicEffectClip;
  engine::Handle<engine::AudioSource> musicSource;
  std::vector<engine::Handle<engine::AudioSource>> effectPool;
  double lastCreatePoolItemTime = 0;

  bool isOpenAudio = true;
  bool isOpenMusicAudio = true;
  bool isOpenFxAudio = true;
  float f_AudioValue = 1;
  float f_MusicValue = 1;
  float f_EffectValue = 1;
};
