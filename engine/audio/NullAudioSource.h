#pragma once

#include <memory>
#include <unordered_set>

#include "engine/audio/AudioSource.h"

namespace engine {

// A source of the silent device: a play head that moves only when the device is updated.
class NullAudioSource : public AudioSource {
 public:
  using Registry = std::unordered_set<NullAudioSource*>;
  NullAudioSource(std::shared_ptr<AudioMixer> mixer, std::shared_ptr<Registry> registry);
  ~NullAudioSource() override;

  void Play() override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  bool IsPlaying() const override { return state == State::PLAYING; }
  bool IsPaused() const override { return state == State::PAUSED; }
  double Time() const override { return time; }
  // Moves the play head by `seconds` of real time times the pitch.
  void Advance(double seconds);
  // The gain the source would sound at (volume, mute and group together).
  float Gain() const { return gain; }

 protected:
  void ApplyGain(float value) override { gain = value; }
  void ApplyPitch(float) override {}
  void ApplyLoop(bool) override {}
  void ApplyClip(const AudioClip*) override {}

 private:
  enum class State { STOPPED, PLAYING, PAUSED };
  std::shared_ptr<Registry> registry;
  State state = State::STOPPED;
  double time = 0.0;
  float gain = 1.0f;
};

}  // namespace engine
