/*
 * Turns a recipe into a finished clip: PlayTrack places the notes in float channels, MixDown adds
 * the room, and ToClip scales the whole to 16-bit samples. Echoes go in before a loop is wrapped
 * or a tail trimmed, so that they too run on into the loop's start or fade out at the end. Notes
 * draw their uneven gains from one shared Noise sequence, so reordering tracks changes them.
 */
#include "Mixdown.h"

#include "Instrument.h"
#include "Room.h"

namespace synth {
namespace {

constexpr float a4Hz = 440;
constexpr float highestPeak = 0.8f;  // Leaves room for the sounds that play with it.
constexpr float unevenness = 0.08f;  // No player strikes two notes alike.

using Channels = std::vector<Signal>;

void PlayTrack(const Track& track, const Recipe& recipe, Channels& channels) {
  const double beatSeconds = 60.0 / recipe.tempo;
  const auto timeOf = [&](int step) {
    // Odd steps come late: with a step of 0.5 and a swing of 0.2, step 3 falls (3 + 0.2) * 0.5 =
    // 1.6 beats after the track's start.
    return (track.at + (step + step % 2 * recipe.swing) * track.step) * beatSeconds;
  };
  // Maps -1 to 1 onto a quarter turn, so the squares of the two gains add up to 1 and the power
  // stays even across the range. The centre gives each ear about 0.707.
  const float panAngle = (track.pan + 1) * pi / 4;
  const float earGains[] = {std::cos(panAngle), std::sin(panAngle)};

  for (const Notes::Chord& chord : track.notes.chords) {
    double start = timeOf(chord.firstStep);
    const auto seconds = static_cast<float>(timeOf(chord.firstStep + chord.steps) - start);
    for (int pitch : chord.pitches) {
      const Signal note = PlayNote(track.tones, a4Hz * FromSemitones(pitch + track.transpose), seconds);
      const float gain = track.gain * chord.gain * (1 + unevenness * Noise());
      for (size_t ear = 0; ear < channels.size(); ++ear) {
        MixInto(channels[ear], note, ToSamples(start), gain * earGains[ear]);
      }
      start += track.strum * beatSeconds;
    }
  }
}

void WrapAround(Signal& signal, size_t length) {
  // The modulo folds a tail longer than the loop over several laps. The resize also pads a short
  // signal with silence, so both channels end up equally long, as ToClip needs.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Cuts the tail that nobody would hear, so that its source is free sooner.
void TrimTail(Signal& signal) {
  const float audible = Peak(signal) * FromDecibels(-54);
  while (!signal.empty() && std::abs(signal.back()) <= audible) signal.pop_back();
  const size_t fade = std::min(ToSamples(0.02), signal.size());
  for (size_t i = 0; i < fade; ++i) signal.rbegin()[i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// The level of the loudest tenth of a second, without the bass that ears and phones make little of.
float Loudness(Signal signal) {
  const size_t window = ToSamples(0.1);
  std::ranges::transform(signal, signal.begin(), Filter(Filter::Pass::High, 150, 0.5f));
  double energy = 0, most = 0;
  for (size_t i = 0; i < signal.size(); ++i) {
    energy += signal[i] * signal[i];
    // Drops the sample that leaves the window, so energy covers the latest 3200 at most.
    if (i >= window) energy -= signal[i - window] * signal[i - window];
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

engine::AudioClip ToClip(const Channels& channels, float decibels) {
  float loudness = 0, peak = 0;
  for (const Signal& channel : channels) {
    loudness = std::max(loudness, Loudness(channel));
    peak = std::max(peak, Peak(channel));
  }
  if (!(loudness > 0)) throw engine::Error("there is nothing to hear");
  // The smaller gain wins: at -18 dB, a loudness of 0.1 asks for about 1.26, but a peak of 0.9
  // allows only 0.89.
  const float gain = std::min(FromDecibels(decibels) / loudness, highestPeak / peak) * INT16_MAX;

  engine::AudioClip clip{.sampleRate = sampleRate, .channels = static_cast<int>(channels.size())};
  for (size_t i = 0; i < channels[0].size(); ++i) {
    for (const Signal& channel : channels) clip.samples.push_back(static_cast<int16_t>(std::lround(channel[i] * gain)));
  }
  return clip;
}

}  // namespace

engine::AudioClip MixDown(const Recipe& recipe) {
  const size_t loopLength = ToSamples(recipe.loopBeats * 60.0 / recipe.tempo);
  Channels channels(loopLength > 0 ? 2 : 1);
  for (const Track& track : recipe.tracks) PlayTrack(track, recipe, channels);

  for (int ear = 0; Signal & channel : channels) {
    MixInto(channel, RoomEchoes(channel, recipe.roomSeconds, ear++), 0, recipe.room);
    if (loopLength > 0) {
      WrapAround(channel, loopLength);
    } else {
      TrimTail(channel);
    }
  }
  return ToClip(channels, recipe.loudness);
}

}  // namespace synth
