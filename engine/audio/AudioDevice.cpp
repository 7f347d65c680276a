#include "engine/audio/AudioDevice.h"

#include <stdexcept>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OpenAlDevice.h"

namespace engine {

AudioDevice::AudioDevice() : mixer(std::make_shared<AudioMixer>()) {}

std::unique_ptr<AudioDevice> AudioDevice::Open(bool silent, std::string* warning) {
  if (silent) return std::make_unique<NullAudioDevice>();
  try {
    return OpenAlDevice::OpenDefault();
  } catch (const std::runtime_error& error) {
    if (warning) *warning = std::string(error.what()) + "; sound is off";
    return std::make_unique<NullAudioDevice>();
  }
}

std::shared_ptr<AudioClip> AudioDevice::LoadClip(const std::string& name,
                                                 const std::vector<std::uint8_t>& bytes) {
  return CreateClip(name, DecodeAudio(bytes, name));
}

}  // namespace engine
