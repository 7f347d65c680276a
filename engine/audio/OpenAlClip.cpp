/*
 * Copies decoded samples into an OpenAL buffer that lives as long as the clip, holding the shared
 * context so the buffer can still be deleted at the end.
 */
#include "engine/audio/OpenAlClip.h"

#include <stdexcept>

namespace engine {

OpenAlClip::OpenAlClip(std::shared_ptr<OpenAlContext> context, const std::string& name,
                       const PcmData& pcm)
    : AudioClip(name, pcm.Duration(), pcm.sampleRate, pcm.channels), context(std::move(context)) {
  if (pcm.channels != 1 && pcm.channels != 2)
    throw std::runtime_error("sound \"" + name + "\" has " + std::to_string(pcm.channels) +
                             " channels (1 or 2 are played)");
  this->context->MakeCurrent();
  // Drops any error left by earlier calls, which Check would otherwise blame on this clip.
  alGetError();
  alGenBuffers(1, &buffer);
  this->context->Check("making a buffer for \"" + name + "\"");
  ALenum format = pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  alBufferData(buffer, format, pcm.samples.data(),
               ALsizei(pcm.samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
  try {
    this->context->Check("uploading \"" + name + "\"");
  } catch (...) {
    // The destructor does not run when the constructor throws, so the buffer is deleted here.
    alDeleteBuffers(1, &buffer);
    throw;
  }
}

OpenAlClip::~OpenAlClip() {
  context->MakeCurrent();
  alDeleteBuffers(1, &buffer);
}

}  // namespace engine
