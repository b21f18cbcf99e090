/*
 * Exercises the sound manager on a bare scene: its pool of effect sources, the saved volumes and
 * switches it starts with, and changes made while it runs. Time is simulated, so half a minute of
 * quiet passes at once.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/saves/SavedValues.h"
#include "support/Fixtures.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

using namespace engine;

namespace {

constexpr char beep[] = "扫描商品价格";

AudioManager& StartAudio() {
  auto& audio = SceneObject::Create("Root").AddComponent<AudioManager>();
  audio.InitAudioManager();
  audio.StartRoutine(audio.LoadDataAsync());
  return audio;
}

AudioSource& Source(std::string_view name) { return *SceneObject::FindByName(name)->GetComponent<AudioSource>(); }

}  // namespace

TEST(AudioManager, ThePoolGrowsWhenBusyAndShrinksInQuietPlay) {
  AudioManager& audio = StartAudio();
  const int restingCount = audio.Object().ChildCount();
  audio.PlayFXAudio(beep, {0, 0, 0.001f}, 2, 7);
  // Seven sounds at once need sources 0 to 6, two more than the pool keeps at rest. Those two are
  // still there after 29 s, and the sound played then does not keep them past 34 s.
  for (int i = 0; i < 6; ++i) audio.PlayFXAudio(beep, {}, 2, 7);
  EXPECT_TRUE(Source("EffectSource_0").spatial);
  EXPECT_EQ(Source("EffectSource_0").maxDistance, 7);
  EXPECT_FALSE(Source("EffectSource_6").spatial);

  test::RunSeconds(29, 0.25f);
  audio.PlayFXAudio(beep);
  EXPECT_EQ(audio.Object().ChildCount(), restingCount + 2);
  test::RunSeconds(5, 0.25f);
  EXPECT_EQ(audio.Object().ChildCount(), restingCount);

  audio.PlayFXAudio("silence");
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("无此音源，文件名：silence")));
}

TEST(AudioManager, SavedSettingsHoldFromTheStartAndMusicWaitsForItsSwitch) {
  // The settings must be stored before StartAudio, which reads them. Music gets both volumes, 0.5
  // * 0.5 = 0.25, and effects only the overall 0.5.
  GameTool::SetFloat("AUDIO_VOLUME", 0.5f);
  GameTool::SetFloat("MUSIC_VOLUME", 0.5f);
  GameTool::SetString("IS_OPEN_AUDIO", "False");
  GameTool::SetString("IS_OPEN_FX", "damaged");
  AudioManager& audio = StartAudio();
  const AudioSource &music = Source("AudioSource_MusicObj"), &effect = Source("EffectSource_0");
  EXPECT_EQ(music.volume, 0.25f);
  EXPECT_EQ(effect.volume, 0.5f);
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::StartsWith("IS_OPEN_FX holds the text \"damaged\"")));

  audio.PlayMusic("超市bgm");
  audio.PlayFXAudio(beep);
  EXPECT_FALSE(music.IsPlaying() || effect.IsPlaying());

  // The music asked for while audio was off starts here without a second PlayMusic; the effect is
  // asked for again.
  audio.OpenOrCloseAudio(true);
  audio.PlayFXAudio(beep);
  EXPECT_TRUE(music.IsPlaying() && music.loop && effect.IsPlaying());
  audio.OpenOrCloseFxAudio(false);
  EXPECT_FALSE(effect.IsPlaying());

  audio.SetVolumeValue(1);
  EXPECT_EQ(music.volume, 0.5f);
  EXPECT_EQ(GameTool::GetFloat("AUDIO_VOLUME"), 1);
}
