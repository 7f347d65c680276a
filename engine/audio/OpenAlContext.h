#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

namespace engine {

// An open OpenAL device with its context, shared by the device object, its clips and sources
// so that whichever is destroyed last closes it.
class OpenAlContext {
 public:
  OpenAlContext(ALCdevice* device, ALCcontext* context, bool loopback);
  ~OpenAlContext();
  OpenAlContext(const OpenAlContext&) = delete;
  OpenAlContext& operator=(const OpenAlContext&) = delete;

  // Makes this the current context, so several devices can live side by side.
  void MakeCurrent() const;
  // Throws std::runtime_error with `what` when the last OpenAL call failed.
  void Check(const std::string& what) const;
  ALCdevice* Device() const { return device; }
  bool IsLoopback() const { return loopback; }

 private:
  ALCdevice* device;
  ALCcontext* context;
  bool loopback;
};

}  // namespace engine
