#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioGroup.h"

namespace engine {

// The mixer of an audio device: named groups and exposed parameters that drive their gains.
// It always holds the group "Master" with its gain exposed as "Volume" (decibels).
class AudioMixer {
 public:
  AudioMixer();

  // The first group whose name contains `name` ("Master" finds the master group), or nullptr.
  AudioGroup* FindGroup(const std::string& name);
  AudioGroup& Master() { return *groups.front(); }
  // Sets an exposed parameter; false (and nothing changes) for an unknown name.
  bool SetFloat(const std::string& parameter, float value);
  // Reads an exposed parameter; false for an unknown name.
  bool GetFloat(const std::string& parameter, float& value) const;

 private:
  std::vector<std::unique_ptr<AudioGroup>> groups;
  std::map<std::string, AudioGroup*> exposed;
};

}  // namespace engine
