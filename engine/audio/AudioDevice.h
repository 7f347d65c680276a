#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PcmData.h"

namespace engine {

// Where sounds play: makes clips and sources and owns the mixer they route through.
// Backends: OpenAlDevice (speakers, or a loopback that renders into memory) and
// NullAudioDevice (silent, keeps time for logic and tests).
class AudioDevice {
 public:
  AudioDevice();
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the sound card through OpenAL, or a silent device when `silent` is set or no sound
  // card can be opened; in the latter case `warning` (if given) receives the reason.
  static std::unique_ptr<AudioDevice> Open(bool silent, std::string* warning = nullptr);

  // The device the run plays through, for code that has no reference to it; nullptr before one
  // is set.
  static AudioDevice* Current();
  static void SetCurrent(AudioDevice* device);

  AudioMixer& Mixer() { return *mixer; }
  // Uploads decoded sound as a clip.
  virtual std::shared_ptr<AudioClip> CreateClip(const std::string& name, const PcmData& pcm) = 0;
  // Decodes WAV or Ogg Vorbis bytes and uploads them; throws naming `name` on bad data.
  std::shared_ptr<AudioClip> LoadClip(const std::string& name,
                                      const std::vector<std::uint8_t>& bytes);
  // Loads the clip of a resource path such as "Sounds/wood1" (a .wav or .ogg file); nullptr,
  // with a warning naming the path, when there is no such resource. Throws naming the path when
  // the file cannot be read or decoded.
  std::shared_ptr<AudioClip> LoadClipResource(const std::string& path);
  // LoadClipResource for lists of sounds, where one bad file must not stop the rest: a file that
  // cannot be read or decoded is also nullptr, with a warning naming it and why.
  std::shared_ptr<AudioClip> LoadClipResourceOrSkip(const std::string& path);
  // A new stopped source with no clip, volume 1, pitch 1, straight to the output.
  virtual std::unique_ptr<AudioSource> CreateSource() = 0;
  // Holds or continues every sound at once (the application going to the background).
  virtual void SetPaused(bool paused) = 0;
  // Advances the device by a frame of real time; backends that mix on their own ignore it.
  virtual void Update(double unscaledDeltaTime) = 0;
  // What the device is, for logs.
  virtual std::string Description() const = 0;

 protected:
  std::shared_ptr<AudioMixer> mixer;
};

}  // namespace engine
