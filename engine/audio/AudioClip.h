#pragma once

#include <string>

namespace engine {

// A sound loaded into an audio device, ready for sources to play. Shared between sources.
class AudioClip {
 public:
  AudioClip(std::string name, double duration, int sampleRate, int channels)
      : name(std::move(name)), duration(duration), sampleRate(sampleRate), channels(channels) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The resource path or name it was loaded from.
  const std::string& Name() const { return name; }
  // Length in seconds at pitch 1.
  double Duration() const { return duration; }
  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }

 private:
  std::string name;
  double duration;
  int sampleRate;
  int channels;
};

}  // namespace engine
