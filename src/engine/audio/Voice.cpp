/*
 * Plays clips through OpenAL sources, one for each voice that holds a channel, and uploads a clip
 * at its first use to a buffer that voices share. voicesWithChannels lists the holders, so that
 * ReleaseAll can take their sources back; a later Start then acquires a new one.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioClip.h"

namespace engine::audio {
namespace {

std::vector<Voice*> voicesWithChannels;
std::map<Asset<AudioClip>, ALuint> buffers;

ALuint BufferOf(const Asset<AudioClip>& clip) {
  const auto [entry, isNew] = buffers.try_emplace(clip);
  if (isNew) {
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->samples.data(),
                 static_cast<ALsizei>(std::span(clip->samples).size_bytes()), clip->sampleRate);
  }
  return entry->second;
}

}  // namespace

void Voice::Start(const Asset<AudioClip>& clip, float fromSeconds, const Mix& mix) {
  if (!channel && !Acquire()) return;
  // OpenAL refuses a new buffer on a playing source, so the old sound ends first.
  Stop();
  Adjust(mix);
  alSourcei(channel, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
  alSourcef(channel, AL_SEC_OFFSET, fromSeconds);
  alSourcePlay(channel);
}

void Voice::Adjust(const Mix& mix) const {
  if (!channel) return;
  alSourcef(channel, AL_GAIN, mix.gain);
  alSource3f(channel, AL_POSITION, mix.offset.x, mix.offset.y, -mix.offset.z);  // The library is right-handed.
  alSourcei(channel, AL_LOOPING, mix.loop);
}

void Voice::Stop() const {
  if (channel) alSourceStop(channel);
}

// Sources go before buffers, since OpenAL will not delete a buffer that a source still holds. Each
// Release takes its voice off the list, which ends the loop.
void Voice::ReleaseAll() {
  while (!voicesWithChannels.empty()) voicesWithChannels.back()->Release();
  for (const auto& [clip, buffer] : std::exchange(buffers, {})) alDeleteBuffers(1, &buffer);
}

bool Voice::Acquire() {
  if (alcGetCurrentContext()) alGenSources(1, &channel);
  // Without a context, or with no source left, channel stays 0 and the next Start tries again.
  if (!channel) return false;
  alSourcei(channel, AL_SOURCE_RELATIVE, AL_TRUE);
  voicesWithChannels.push_back(this);
  return true;
}

void Voice::Release() {
  if (!channel) return;
  alDeleteSources(1, &channel);
  channel = 0;
  std::erase(voicesWithChannels, this);
}

}  // namespace engine::audio
