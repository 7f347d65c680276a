/*
 * Holds a mixer group's gain and passes each change on to the sources attached to it.
 */
#include "engine/audio/AudioGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioGroup::SetVolumeDb(float decibels) {
  // std::clamp would let NaN through.
  if (std::isnan(decibels)) decibels = SILENT_DB;
  volumeDb = std::clamp(decibels, SILENT_DB, MAX_DB);
  for (AudioSource* source : sources) source->RefreshGain();
}

float AudioGroup::LinearGain() const {
  // The formula alone would give 0.0001 at -80 dB.
  if (volumeDb <= SILENT_DB) return 0.0f;
  return std::pow(10.0f, volumeDb / 20.0f);
}

}  // namespace engine
