/*
 * Owns an OpenAL device and context, closing them context first, and turns OpenAL errors into
 * exceptions.
 */
#include "engine/audio/OpenAlContext.h"

#include <stdexcept>

namespace engine {

OpenAlContext::OpenAlContext(ALCdevice* device, ALCcontext* context, bool loopback)
    : device(device), context(context), loopback(loopback) {}

OpenAlContext::~OpenAlContext() {
  // A current context cannot be destroyed, so it is released first; another device's current
  // context stays in place.
  if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

void OpenAlContext::MakeCurrent() const {
  if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
}

void OpenAlContext::Check(const std::string& what) const {
  // Reading the error also clears it.
  ALenum error = alGetError();
  if (error == AL_NO_ERROR) return;
  const ALchar* text = alGetString(error);
  throw std::runtime_error("OpenAL: " + what + " failed: " + (text ? text : "unknown error"));
}

}  // namespace engine
