/*
 * Maps the common source interface onto one OpenAL source, asking OpenAL for the playback state
 * instead of keeping a copy, so a clip that runs out is noticed without any update.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlContext.h"

namespace engine {

// A source played by OpenAL, unpositioned (it sounds the same wherever its object is).
class OpenAlSource : public AudioSource {
 public:
  OpenAlSource(std::shared_ptr<AudioMixer> mixer, std::shared_ptr<OpenAlContext> context);
  ~OpenAlSource() override;

  void Play() override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  bool IsPlaying() const override { return State() == AL_PLAYING; }
  bool IsPaused() const override { return State() == AL_PAUSED; }
  double Time() const override;

 protected:
  void ApplyGain(float gain) override;
  void ApplyPitch(float value) override;
  void ApplyLoop(bool value) override;
  void ApplyClip(const AudioClip* value) override;

 private:
  ALint State() const;
  // Held so that the context is still open when the destructor deletes the source.
  std::shared_ptr<OpenAlContext> context;
  ALuint source = 0;
};

}  // namespace engine
