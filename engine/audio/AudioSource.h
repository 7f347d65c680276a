#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class AudioMixer;

// A voice that plays one clip at a time with its own volume, pitch, looping and mute, either
// straight to the output or through a mixer group. Made by an AudioDevice; it may outlive it.
class AudioSource {
 public:
  static constexpr float MIN_PITCH = 0.01f;
  static constexpr float MAX_PITCH = 10.0f;

  explicit AudioSource(std::shared_ptr<AudioMixer> mixer);
  virtual ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Puts a clip on the source (nullptr for none); a playing or paused source stops first.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  // Volume from 0 to 1 (clamped).
  void SetVolume(float value);
  float Volume() const { return volume; }
  // Playback speed and pitch together: 2 plays an octave up in half the time (clamped to
  // [MIN_PITCH, MAX_PITCH]).
  void SetPitch(float value);
  float Pitch() const { return pitch; }
  void SetLoop(bool value);
  bool Loop() const { return loop; }
  // A muted source keeps playing, silently, so unmuting picks it up where it is.
  void SetMute(bool value);
  bool Mute() const { return mute; }
  // Routes the source through a group of its device's mixer, or straight out with nullptr.
  void SetGroup(AudioGroup* group);
  AudioGroup* Group() const { return group; }

  // Starts the clip from its beginning (also when already playing or paused).
  virtual void Play() = 0;
  // Stops and rewinds.
  virtual void Stop() = 0;
  // Holds the playing clip at its current place.
  virtual void Pause() = 0;
  // Continues a paused clip from where it was paused; nothing otherwise.
  virtual void Resume() = 0;
  // True while the clip sounds (false when paused, stopped or finished).
  virtual bool IsPlaying() const = 0;
  virtual bool IsPaused() const = 0;
  // Seconds into the clip at pitch 1.
  virtual double Time() const = 0;

  // Sends volume, mute and group gain to the backend again; groups call it when they change.
  void RefreshGain();

 protected:
  virtual void ApplyGain(float gain) = 0;
  virtual void ApplyPitch(float value) = 0;
  virtual void ApplyLoop(bool value) = 0;
  // Called with the source already stopped.
  virtual void ApplyClip(const AudioClip* value) = 0;

 private:
  std::shared_ptr<AudioMixer> mixer;  // keeps the group alive while the source is routed to it
  std::shared_ptr<AudioClip> clip;
  AudioGroup* group = nullptr;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
};

}  // namespace engine
