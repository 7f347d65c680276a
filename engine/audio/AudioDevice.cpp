/*
 * Chooses the audio backend and turns resource paths into clips. A path's bytes go from
 * LoadClipResource to LoadClip, which decodes them and passes the PCM to the backend's CreateClip.
 * The OrSkip variant wraps that path and turns its runtime errors into a warning and nullptr.
 */
#include "engine/audio/AudioDevice.h"

#include <stdexcept>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlDevice.h"

namespace engine {

namespace {

// Not owned: whoever sets it must set nullptr or another device before this one is destroyed.
AudioDevice* current = nullptr;

}  // namespace

AudioDevice::AudioDevice() : mixer(std::make_shared<AudioMixer>()) {}

AudioDevice* AudioDevice::Current() { return current; }

void AudioDevice::SetCurrent(AudioDevice* device) { current = device; }

std::unique_ptr<AudioDevice> AudioDevice::Open(bool silent, std::string* warning) {
  if (silent) return std::make_unique<NullAudioDevice>();
  try {
    return OpenAlDevice::OpenDefault();
  } catch (const std::runtime_error& error) {
    // Written only on this path, so a caller's string stays as it was when the device opens or
    // silence was asked for.
    if (warning) *warning = std::string(error.what()) + "; sound is off";
    return std::make_unique<NullAudioDevice>();
  }
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& name,
                                                 const std::vector<std::uint8_t>& bytes) {
  return CreateClip(name, DecodeAudio(bytes, name));
}

std::shared_ptr<AudioClip> AudioDevice::LoadClipResource(const std::string& path) {
  if (!Resources::Exists(path)) {
    Log::Warning("sound \"{}\" is not among the resources", path);
    return nullptr;
  }
  return LoadClip(path, Resources::LoadBytes(path));
}

std::shared_ptr<AudioClip> AudioDevice::LoadClipResourceOrSkip(const std::string& path) {
  try {
    return LoadClipResource(path);
  } catch (const std::runtime_error& error) {
    Log::Warning("sound \"{}\" is skipped: {}", path, error.what());
    return nullptr;
  }
}

}  // namespace engine
