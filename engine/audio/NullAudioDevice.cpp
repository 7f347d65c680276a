/*
 * Keeps time for silent sources: each new source enters itself in a registry shared with the
 * device, and Update advances whatever is registered.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/NullAudioSource.h"

namespace engine {

NullAudioDevice::NullAudioDevice() : sources(std::make_shared<Registry>()) {}

NullAudioDevice::~NullAudioDevice() = default;

std::shared_ptr<AudioClip> NullAudioDevice::CreateClip(const std::string& name,
                                                       const PcmData& pcm) {
  return std::make_shared<AudioClip>(name, pcm.Duration(), pcm.sampleRate, pcm.channels);
}

std::unique_ptr<AudioSource> NullAudioDevice::CreateSource() {
  return std::make_unique<NullAudioSource>(mixer, sources);
}

void NullAudioDevice::Update(double unscaledDeltaTime) {
  // Neither a paused device nor a zero or negative step moves any play head.
  if (paused || unscaledDeltaTime <= 0.0) return;
  for (NullAudioSource* source : *sources) source->Advance(unscaledDeltaTime);
}

}  // namespace engine
