#pragma once

#include "engine/motion/ClipPlayer.h"

namespace engine {

// Plays one of its clips at a time. A clip that ends leaves its last frame.
//
//   Animation: {clips: [Clips/Box_Open, {name: Box_Close, tracks: ...}], playOnEnable: false}
class Animation final : public ClipPlayer {
 public:
  void Describe(Fields& fields) override;

  // From the start, whose frame shows at once; without a name, the first clip. Nothing plays on an inactive object,
  // and a name that no clip has is logged as an error.
  void Play();
  void Play(std::string_view clipName);
  // A clip that is cut short, by this or by deactivation, goes back to its first frame.
  void Stop();

  bool IsPlaying() const override { return playing != nullptr; }
  bool IsPlaying(std::string_view clipName) const { return playing && playing->name == clipName; }
  // The last frame in which a clip that plays once moved what it plays; 0 when none has. A loop never comes to rest,
  // so it does not count.
  int64_t LastFrameMovedOnce() const { return lastFrameMovedOnce; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void Begin(const Clip& clip);
  void Advance(float seconds) override;
  void Show(const Clip& clip, double atPhase);

  std::vector<Asset<Clip>> clips;
  bool playOnEnable = false;

  const Clip* playing = nullptr;
  std::vector<AnimatedProperty> properties;  // One for each of its tracks.
  double phase = 0;
  int64_t lastFrameMovedOnce = 0;
  int interruptions = 0;  // Tells a turn that something it called has stopped or replaced the clip.
};

}  // namespace engine
