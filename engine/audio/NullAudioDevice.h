#pragma once

#include <memory>
#include <unordered_set>

#include "engine/audio/AudioDevice.h"

namespace engine {

class NullAudioSource;

// A silent device that still keeps time: its sources play for their clip's length divided by
// their pitch of Update time, loop, pause and stop as real ones do. For headless runs and tests.
class NullAudioDevice : public AudioDevice {
 public:
  NullAudioDevice();
  ~NullAudioDevice() override;

  std::shared_ptr<AudioClip> CreateClip(const std::string& name, const PcmData& pcm) override;
  std::unique_ptr<AudioSource> CreateSource() override;
  void SetPaused(bool paused) override { this->paused = paused; }
  void Update(double unscaledDeltaTime) override;
  std::string Description() const override { return "silent audio device"; }

 private:
  using Registry = std::unordered_set<NullAudioSource*>;
  std::shared_ptr<Registry> sources;
  bool paused = false;
};

}  // namespace engine
