/*
 * Finds clips by name in two maps and plays them through one looping music source and a pool of
 * effect sources. InitAudioManager has to run first, as it makes the sources, and LoadDataAsync
 * fills the maps that the play calls search. OnUpdate trims the pool some time after it last grew.
 * The switches are checked as a sound starts, while the volumes sit on the sources.
 */
#include "foundation/audio/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "foundation/config/ResPath.h"
#include "foundation/tools/ObjectTree.h"

using namespace engine;

ENGINE_COMPONENT(AudioManager);

namespace {

constexpr double poolShrinkSeconds = 30;
constexpr float zeroPositionSquared = 1e-10f;
constexpr float plainMinDistance = 1;
constexpr float plainMaxDistance = 500;

Asset<AudioClip> ClipToPlay(const auto& clips, std::string_view name) {
  if (const auto found = clips.find(name); found != clips.end()) return found->second;
  AudioManager::ScriptLog(std::string("播放音源出错，无此音源，文件名：").append(name), LogLevel::Error);
  return nullptr;
}

}  // namespace

// The music source comes first because making an effect source calls ApplyVolumes, which writes to
// it.
void AudioManager::InitAudioManager() {
  musicSource = CreateSource("AudioSource_MusicObj");
  musicSource->loop = true;
  CreateEffectPool();
  LoadMusicState();
}

Routine AudioManager::LoadDataAsync() {
  ScriptLog("开始读取音频文件");
  std::string listing = "【已经读取到的音频文件】";
  LoadClips(ResPath::MusicAudioRes, dicMusicClip, "重复的音乐文件: ", "{0}-【{1}】", listing);
  LoadClips(ResPath::EffectAudioRes, dicEffectClip, "重复的音效文件: ", "{0}、{1}", listing);
  ScriptLog(listing);
  GameTool::LogDivider();
  hasInit = true;
  co_await NextFrame();
}

void AudioManager::LoadClips(const std::string& folder, ClipsByName& clips, std::string_view duplicateWarning,
                             std::string_view listingLine, std::string& listing) {
  ScriptLog("loading audio clips on " + folder);
  for (const Asset<AudioClip>& clip : assets::LoadAll<AudioClip>(folder)) {
    // The first clip of a name is kept; a later one is left out with a warning.
    if (clips.emplace(clip->name, clip).second) {
      // The number counts both maps: after 3 tracks the first effect is listed as 4.
      listing += "\n" + Format(listingLine, dicMusicClip.size() + dicEffectClip.size(), clip->name);
    } else {
      ScriptLog(std::string(duplicateWarning) + clip->name, LogLevel::Warning);
    }
  }
}

Asset<AudioClip> AudioManager::GetAudioClip(std::string_view name) const {
  for (const ClipsByName* clips : {&dicEffectClip, &dicMusicClip}) {
    if (const auto found = clips->find(name); found != clips->end()) return found->second;
  }
  ScriptLog(std::string("获取音源出错，无此音源，文件名：").append(name), LogLevel::Error);
  return nullptr;
}

void AudioManager::PlayMusic(std::string_view name) {
  const Asset<AudioClip> clip = ClipToPlay(dicMusicClip, name);
  if (!clip) return;
  // Set even with the music off, so that OpenOrCloseBGMAudio can start this track later.
  musicSource->SetClip(clip);
  if (isOpenAudio && isOpenMusicAudio) musicSource->Play();
}

void AudioManager::PlayFXAudio(std::string_view name, Vec3 position, float minDistance, float maxDistance) {
  if (!isOpenAudio || !isOpenFxAudio) return;
  const Asset<AudioClip> clip = ClipToPlay(dicEffectClip, name);
  if (!clip) return;

  AudioSource& source = IdleEffectSource();
  // A position within 0.00001 of the origin counts as none. Pooled sources keep earlier settings,
  // so both distances are written in either case.
  source.spatial = glm::dot(position, position) >= zeroPositionSquared;
  source.minDistance = source.spatial ? minDistance : plainMinDistance;
  source.maxDistance = source.spatial ? maxDistance : plainMaxDistance;
  source.Object().SetPosition(position);
  source.SetClip(clip);
  source.Play();
}

AudioSource& AudioManager::CreateSource(std::string name) {
  return GameTool::CreateChildToParent(Object(), std::move(name)).AddComponent<AudioSource>();
}

void AudioManager::CreateEffectPool() {
  for (size_t i = 0; i < initialPoolSize; ++i) CreateNewAudioSourceInPool();
}

AudioSource& AudioManager::CreateNewAudioSourceInPool() {
  lastCreatePoolItemTime = time::RealNow();
  effectPool.emplace_back(CreateSource(Format("EffectSource_{0}", effectPool.size())));
  // Gives the new source the player's effect volume at once.
  ApplyVolumes();
  return *effectPool.back();
}

AudioSource& AudioManager::IdleEffectSource() {
  for (const Handle<AudioSource>& source : effectPool) {
    if (!source->IsPlaying()) return *source;
  }
  return CreateNewAudioSourceInPool();
}

void AudioManager::OnUpdate() {
  // Creating a source restarts the 30 seconds, so a busy pool is not shrunk and regrown in turn.
  if (effectPool.size() <= initialPoolSize || time::RealNow() - lastCreatePoolItemTime <= poolShrinkSeconds) return;
  size_t idle = 0;
  for (const Handle<AudioSource>& source : std::exchange(effectPool, {})) {
    // A playing source stays and is not counted as idle. With 9 sources, 2 of them playing, 5 of
    // the 7 idle ones stay and 2 go; as 7 is still above the initial 5, later frames look again.
    if (source->IsPlaying() || ++idle <= initialPoolSize) {
      effectPool.push_back(source);
    } else {
      source->Object().Destroy();
    }
  }
}
