/*
 * Reads the samples themselves to check that clips are neither too faint nor too loud, that
 * effects are short and mono, and that the music's end joins its start.
 */
#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "support/Fixtures.h"

namespace engine {
namespace {

constexpr int fullScale = INT16_MAX;

TEST(Sounds, NoneClipsOrIsSilent) {
  const auto clips = assets::LoadAll<AudioClip>("Audio");
  ASSERT_FALSE(clips.empty());
  for (const Asset<AudioClip>& clip : clips) {
    const auto [lowest, highest] = std::ranges::minmax(clip->samples);
    // Negated as an int, a lowest sample of -32768 becomes 32768 rather than overflowing. The peak
    // must lie from 1639 to 29490.
    EXPECT_THAT(std::max<int>(-lowest, highest),
                testing::AllOf(testing::Gt(fullScale / 20), testing::Lt(fullScale * 0.9)))
        << clip->name;
  }
}

TEST(Sounds, EffectsAreShortCanHaveADirectionAndStartAndEndWithoutAClick) {
  for (const Asset<AudioClip>& clip : assets::LoadAll<AudioClip>("Audio/Effect")) {
    SCOPED_TRACE(clip->name);
    EXPECT_LT(clip->Seconds(), 3);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_LT(std::abs(clip->samples.front()), fullScale / 1000);
    EXPECT_LT(std::abs(clip->samples.back()), fullScale / 1000);
  }
}

TEST(Sounds, TheMusicLoopsWithoutAGapOrAJump) {
  const Asset<AudioClip> music = assets::Load<AudioClip>("Audio/Music/超市bgm");
  EXPECT_GE(music->Seconds(), 45);

  const std::span samples(music->samples);
  EXPECT_GT(std::ranges::max(samples.last(music->sampleRate / 50)), fullScale / 200);
  for (int ear = 0; ear < music->channels; ++ear) {
    // Channels are interleaved, so this sets the last sample of each ear against its first, and
    // they may differ by 327.
    EXPECT_NEAR(samples.last(music->channels)[ear], samples[ear], fullScale / 100);
  }
}

}  // namespace
}  // namespace engine
