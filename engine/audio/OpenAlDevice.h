#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class OpenAlContext;

// The OpenAL backend: the system's default output, or a loopback device that mixes only when
// asked and hands the samples back (for tests on machines without a sound card).
class OpenAlDevice : public AudioDevice {
 public:
  ~OpenAlDevice() override;

  // Opens the default output; throws std::runtime_error when there is none.
  static std::unique_ptr<OpenAlDevice> OpenDefault();
  // Opens a loopback device mixing to stereo 32-bit float at `sampleRate`; throws when the
  // OpenAL library lacks loopback rendering.
  static std::unique_ptr<OpenAlDevice> OpenLoopback(int sampleRate = 44100);

  std::shared_ptr<AudioClip> CreateClip(const std::string& name, const PcmData& pcm) override;
  std::unique_ptr<AudioSource> CreateSource() override;
  void SetPaused(bool paused) override;
  void Update(double) override {}
  std::string Description() const override;

  // Loopback only: mixes the next `frames` sample frames, returned interleaved left, right.
  std::vector<float> Render(int frames);
  int SampleRate() const { return sampleRate; }

 private:
  OpenAlDevice(std::shared_ptr<OpenAlContext> context, int sampleRate);
  std::shared_ptr<OpenAlContext> context;
  int sampleRate;
};

}  // namespace engine
