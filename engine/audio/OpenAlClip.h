#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenAlContext.h"
#include "engine/audio/PcmData.h"

namespace engine {

// A clip held in an OpenAL buffer.
class OpenAlClip : public AudioClip {
 public:
  // Uploads the samples; throws naming the clip when OpenAL refuses them.
  OpenAlClip(std::shared_ptr<OpenAlContext> context, const std::string& name, const PcmData& pcm);
  ~OpenAlClip() override;

  ALuint Buffer() const { return buffer; }

 private:
  std::shared_ptr<OpenAlContext> context;
  ALuint buffer = 0;
};

}  // namespace engine
