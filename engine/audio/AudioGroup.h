#pragma once

#include <string>
#include <unordered_set>

namespace engine {

class AudioSource;

// A mixer group: every source routed to it is scaled by the group's gain, set in decibels.
// -80 dB and below is silence, as a mixer fader at its bottom stop.
class AudioGroup {
 public:
  static constexpr float SILENT_DB = -80.0f;
  static constexpr float MAX_DB = 20.0f;

  explicit AudioGroup(std::string name) : name(std::move(name)) {}
  AudioGroup(const AudioGroup&) = delete;
  AudioGroup& operator=(const AudioGroup&) = delete;

  const std::string& Name() const { return name; }
  // Sets the gain in decibels (clamped to [-80, 20]) and updates every routed source.
  void SetVolumeDb(float decibels);
  float VolumeDb() const { return volumeDb; }
  // The gain as a factor: 10^(dB/20), and exactly 0 at -80 dB.
  float LinearGain() const;

  // Sources call these when they are routed to or away from the group.
  void Attach(AudioSource* source) { sources.insert(source); }
  void Detach(AudioSource* source) { sources.erase(source); }

 private:
  std::string name;
  float volumeDb = 0.0f;
  std::unordered_set<AudioSource*> sources;
};

}  // namespace engine
