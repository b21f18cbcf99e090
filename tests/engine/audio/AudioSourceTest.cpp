/*
 * Plays a generated one-second hum and checks both the clock of a source and the sound it gives.
 * The first source test opens no output and watches IsPlaying as frames pass; the later ones open
 * a loopback, render short stretches of the mix and compare the peaks at the two ears. Those close
 * the loopback again at their end.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "support/Fixtures.h"
#include "support/Frames.h"

namespace engine {
namespace {

// One second of a hum, as the asset "Hum".
AudioClip WriteHum() {
  AudioClip hum;
  for (int i = 0; i < hum.sampleRate; ++i) hum.samples.push_back(static_cast<int16_t>(16000 * std::sin(i * 0.1)));
  test::WriteAsset("Hum.sound.yaml", "");
  test::WriteAsset("Hum.wav", hum.ToWave());
  return hum;
}

AudioSource& MakeSource(const std::string& settings = "") {
  WriteHum();
  return *test::Make("{name: Speaker, AudioSource: {clip: Hum, " + settings + "}}").GetComponent<AudioSource>();
}

// The peak at each ear, once the mixer has settled on this frame's changes.
Vec2 Heard() {
  // The frames carry changed settings to the mixer. The first stretch is rendered and thrown away,
  // so that a change still being smoothed does not count towards the peak.
  test::RunFrames();
  audio::RenderLoopback(0.05f);
  Vec2 peak;
  for (Vec2 frame : audio::RenderLoopback(0.05f)) peak = glm::max(peak, glm::abs(frame));
  return peak;
}

TEST(AudioClip, ReadsWhatItWroteAndRefusesACutFile) {
  const AudioClip hum = WriteHum();
  EXPECT_EQ(assets::Load<AudioClip>("Hum")->samples, hum.samples);
  EXPECT_EQ(assets::Load<AudioClip>("Hum")->name, "Hum");

  // The cuts fall inside the header, at the usual WAV header length of 44 bytes, and among the
  // samples.
  for (size_t length : {10, 44, 1000}) {
    test::WriteAsset("Cut.wav", hum.ToWave().substr(0, length));
    EXPECT_THROW(AudioClip::FromFile("Cut"), AssetError) << length;
  }
}

TEST(AudioSource, TakesItsTimeWithoutADeviceAndResumesWhereItPaused) {
  AudioSource& source = MakeSource();
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  test::RunSeconds(0.6f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  test::RunSeconds(2);

  // The pause came at 0.6 s and the 2 s spent paused must not count: 0.3 s more makes 0.9, still
  // inside the clip, and another 0.2 makes 1.1, past its end.
  source.Play();
  test::RunSeconds(0.3f);
  EXPECT_TRUE(source.IsPlaying());
  test::RunSeconds(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  test::RunSeconds(3.5f);
  EXPECT_TRUE(source.IsPlaying());
  source.Object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, IsHeardAtItsVolumeUntilItLosesItsClip) {
  ASSERT_TRUE(audio::OpenLoopback());
  AudioSource& source = MakeSource("loop: true");
  source.Play();
  const Vec2 full = Heard();
  EXPECT_GT(full.x, 0.2f);
  EXPECT_NEAR(full.x, full.y, 0.01f);

  audio::RenderLoopback(1);  // Past the clip's end.
  source.volume = 0.5f;
  EXPECT_THAT(Heard(), test::IsNear(full * 0.5f, 0.01f));

  source.SetClip(nullptr);
  EXPECT_THAT(Heard(), test::IsNear(Vec2(0), 0.001f));
  audio::Close();
}

TEST(AudioSource, ComesFromItsSideOfTheListenerAndFadesToNothing) {
  ASSERT_TRUE(audio::OpenLoopback());
  // The listener is moved and turned, so a mix that used world axes or the world's origin would
  // fail.
  SceneObject& ears = test::Make("{name: Ears, at: [10, 0, 100], AudioListener: {}}");
  ears.SetEuler({0, 90, 0});
  AudioSource& source = MakeSource("loop: true, spatial: true, minDistance: 1, maxDistance: 7");
  source.Play();
  const auto heardFrom = [&](Vec3 offset) {
    source.Object().SetPosition(ears.Position() + offset);
    return Heard();
  };

  const Vec2 close = heardFrom(ears.Right());
  EXPECT_GT(close.y, close.x * 3);
  // Twice the minimum distance halves the loudness, and on the left it is the other ear that hears
  // it. At 7.5, beyond the maximum of 7, nothing may be left.
  EXPECT_NEAR(heardFrom(ears.Right() * -2.0f).x, close.y / 2, 0.02f);
  EXPECT_THAT(heardFrom(ears.Forward() * 7.5f), test::IsNear(Vec2(0), 0.001f));
  audio::Close();
}

}  // namespace
}  // namespace engine
