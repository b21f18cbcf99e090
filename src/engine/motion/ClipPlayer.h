#pragma once

#include "engine/motion/Clip.h"

namespace engine {

// What Animation and Animator share: a turn in each frame, after the tweens, for as long as they have work.
class ClipPlayer : public Component {
 public:
  // For the frame loop.
  static void AdvanceAll(float seconds);

 protected:
  // The turns go on until IsPlaying answers false.
  void BeginTurns();
  void Deliver(const Clip::Cue& cue) const;

 private:
  virtual bool IsPlaying() const = 0;
  virtual void Advance(float seconds) = 0;

  bool hasTurns = false;
};

}  // namespace engine
