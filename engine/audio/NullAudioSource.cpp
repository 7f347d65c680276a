/*
 * Imitates playback with a state and a play head. Play rewinds and starts, Advance moves the head
 * only while playing, and a clip's end either wraps it or stops the source.
 */
#include "engine/audio/NullAudioSource.h"

#include <cmath>

namespace engine {

NullAudioSource::NullAudioSource(std::shared_ptr<AudioMixer> mixer,
                                 std::shared_ptr<Registry> registry)
    : AudioSource(std::move(mixer)), registry(std::move(registry)) {
  this->registry->insert(this);
}

NullAudioSource::~NullAudioSource() { registry->erase(this); }

void NullAudioSource::Play() {
  time = 0.0;
  // A source without a clip, or with an empty one, has nothing to play.
  state = Clip() && Clip()->Duration() > 0.0 ? State::PLAYING : State::STOPPED;
}

void NullAudioSource::Stop() {
  state = State::STOPPED;
  time = 0.0;
}

void NullAudioSource::Pause() {
  if (state == State::PLAYING) state = State::PAUSED;
}

void NullAudioSource::Resume() {
  if (state == State::PAUSED) state = State::PLAYING;
}

void NullAudioSource::Advance(double seconds) {
  if (state != State::PLAYING) return;
  double duration = Clip()->Duration();
  time += seconds * Pitch();
  if (time < duration) return;
  if (Loop()) {
    // The remainder keeps the overshoot: a 2 s clip at 1.9 s, advanced by 0.3 s at pitch 1, goes
    // on from 0.2 s.
    time = std::fmod(time, duration);
  } else {
    Stop();
  }
}

}  // namespace engine
