/*
 * Drives one OpenAL source. OpenAL calls act on whichever context is current, so each method makes
 * its own context current before touching the source; without that, a second device's context
 * could receive the call.
 */
#include "engine/audio/OpenAlSource.h"

#include "engine/audio/OpenAlClip.h"

namespace engine {

OpenAlSource::OpenAlSource(std::shared_ptr<AudioMixer> mixer,
                           std::shared_ptr<OpenAlContext> context)
    : AudioSource(std::move(mixer)), context(std::move(context)) {
  this->context->MakeCurrent();
  // Clears older errors so that Check speaks only for alGenSources.
  alGetError();
  alGenSources(1, &source);
  this->context->Check("making a source");
  // Listener-relative at the listener: no distance fall-off and no panning.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
}

OpenAlSource::~OpenAlSource() {
  context->MakeCurrent();
  alSourceStop(source);
  alDeleteSources(1, &source);
}

void OpenAlSource::Play() {
  context->MakeCurrent();
  if (!Clip()) return;
  // Playing a paused source would resume it midway; stopping it first makes Play start from the
  // beginning.
  alSourceStop(source);
  alSourcePlay(source);
}

void OpenAlSource::Stop() {
  context->MakeCurrent();
  alSourceStop(source);
  // Rewinding returns the source to its initial state with its offset at zero.
  alSourceRewind(source);
}

void OpenAlSource::Pause() {
  context->MakeCurrent();
  if (State() == AL_PLAYING) alSourcePause(source);
}

void OpenAlSource::Resume() {
  context->MakeCurrent();
  // The test matters because alSourcePlay on a stopped source would start it afresh.
  if (State() == AL_PAUSED) alSourcePlay(source);
}

double OpenAlSource::Time() const {
  context->MakeCurrent();
  ALfloat seconds = 0.0f;
  alGetSourcef(source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlSource::ApplyGain(float gain) {
  context->MakeCurrent();
  alSourcef(source, AL_GAIN, gain);
}

void OpenAlSource::ApplyPitch(float value) {
  context->MakeCurrent();
  alSourcef(source, AL_PITCH, value);
}

void OpenAlSource::ApplyLoop(bool value) {
  context->MakeCurrent();
  alSourcei(source, AL_LOOPING, value ? AL_TRUE : AL_FALSE);
}

void OpenAlSource::ApplyClip(const AudioClip* value) {
  context->MakeCurrent();
  // Only this device makes the clips its sources are given.
  auto clip = dynamic_cast<const OpenAlClip*>(value);
  // Buffer 0 detaches the current one, which is what a null clip leads to.
  alSourcei(source, AL_BUFFER, clip ? ALint(clip->Buffer()) : 0);
}

ALint OpenAlSource::State() const {
  context->MakeCurrent();
  // If the query writes nothing, the source counts as neither playing nor paused.
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace engine
