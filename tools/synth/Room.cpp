#include "Room.h"

#include "Filter.h"

namespace synth {
namespace {

// Lengths in samples, with no factor in common, so that no pitch rings.
constexpr size_t wallDelays[] = {811, 863, 929, 983, 1031, 1087, 1129, 1181};
constexpr size_t scatterDelays[] = {401, 317, 241, 163};
constexpr size_t earOffset = 18;
constexpr float wallHz = 4500;

// An echo that comes round again and again, duller each time.
Signal Bounced(Signal signal, size_t delay, float seconds) {
  const float feedback = Remainder(static_cast<float>(delay) / sampleRate, seconds);
  Filter wall(Filter::Pass::Low, wallHz, 0.5f);
  signal.insert(signal.begin(), delay, 0);
  for (size_t i = delay; i < signal.size(); ++i) signal[i] = wall(signal[i] + feedback * signal[i - delay]);
  return signal;
}

// An all-pass filter: it smears each echo into many and leaves the tone alone.
void Scatter(Signal& signal, size_t delay) {
  constexpr float share = 0.5f;
  Signal line(delay);
  for (size_t i = 0; i < signal.size(); ++i) {
    const float delayed = line[i % delay];
    line[i % delay] = signal[i] + share * delayed;
    signal[i] = delayed - share * line[i % delay];
  }
}

}  // namespace

Signal RoomEchoes(const Signal& dry, float seconds, int ear) {
  Signal input = dry;
  input.resize(dry.size() + ToSamples(seconds));
  std::ranges::transform(input, input.begin(), Filter(Filter::Pass::High, 250));  // Bass in a room is only mud.

  Signal echoes;
  for (size_t delay : wallDelays) MixInto(echoes, Bounced(input, delay + ear * earOffset, seconds), 0, 0.3f);
  for (size_t delay : scatterDelays) Scatter(echoes, delay + ear * earOffset);
  return echoes;
}

}  // namespace synth
