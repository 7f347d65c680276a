/*
 * Keeps a voice's settings, limits them to their ranges and hands each change to the backend's
 * Apply methods.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer) : mixer(std::move(mixer)) {}

AudioSource::~AudioSource() {
  // The group keeps a plain pointer to this source and would otherwise call RefreshGain on a
  // destroyed object.
  if (group) group->Detach(this);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  Stop();
  clip = std::move(value);
  ApplyClip(clip.get());
}

void AudioSource::SetVolume(float value) {
  volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
  RefreshGain();
}

void AudioSource::SetPitch(float value) {
  pitch = std::isnan(value) ? 1.0f : std::clamp(value, MIN_PITCH, MAX_PITCH);
  ApplyPitch(pitch);
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  ApplyLoop(loop);
}

void AudioSource::SetMute(bool value) {
  mute = value;
  RefreshGain();
}

void AudioSource::SetGroup(AudioGroup* value) {
  if (group) group->Detach(this);
  group = value;
  if (group) group->Attach(this);
  RefreshGain();
}

void AudioSource::RefreshGain() {
  float gain = mute ? 0.0f : volume;
  // Volume 0.5 in a group at -20 dB (factor 0.1) gives 0.05.
  if (group) gain *= group->LinearGain();
  ApplyGain(gain);
}

}  // namespace engine
