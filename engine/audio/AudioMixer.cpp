/*
 * Finds mixer groups by part of their name and sets or reads their volumes through a map of
 * exposed parameters.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixer::AudioMixer() {
  groups.push_back(std::make_unique<AudioGroup>("Master"));
  // The plain pointer stays valid when the vector grows, because each group has its own
  // allocation.
  exposed["Volume"] = groups.front().get();
}

AudioGroup* AudioMixer::FindGroup(const std::string& name) {
  for (auto& group : groups)
    if (group->Name().find(name) != std::string::npos) return group.get();
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
  auto found = exposed.find(parameter);
  if (found == exposed.end()) return false;
  found->second->SetVolumeDb(value);
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
  auto found = exposed.find(parameter);
  // `value` is left untouched here.
  if (found == exposed.end()) return false;
  value = found->second->VolumeDb();
  return true;
}

}  // namespace engine
