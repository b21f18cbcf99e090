#pragma once

namespace engine {

// How a movement is spread over its time. "In" starts slowly and "Out" ends slowly; Back overshoots, Elastic swings
// about the end and Bounce rebounds from it. Step holds the start until the very end.
enum class Ease {
  Linear,
  Step,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// How far along a movement is after a fraction of its time: exactly 0 at the start and 1 at the end.
float Progress(Ease ease, float fraction);

}  // namespace engine
