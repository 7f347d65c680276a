/*
 * Checks how decibel settings reach a group's stored volume and linear gain, both through the
 * mixer's named parameter and on a group directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"

namespace {

TEST(AudioMixerTest, VolumeIsTheMasterGroupInDecibels) {
  engine::AudioMixer mixer;
  ASSERT_EQ(mixer.FindGroup("Master"), &mixer.Master());
  EXPECT_TRUE(mixer.SetFloat("Volume", -12.0f));
  float value = 0.0f;
  ASSERT_TRUE(mixer.GetFloat("Volume", value));
  EXPECT_EQ(value, -12.0f);
  // Gain is 10^(dB / 20), so -12 dB gives 10^-0.6 = 0.2512.
  EXPECT_NEAR(mixer.Master().LinearGain(), 0.2512f, 1e-4f);
}

TEST(AudioMixerTest, UnknownNamesAreRefusedAndChangeNothing) {
  engine::AudioMixer mixer;
  EXPECT_EQ(mixer.FindGroup("Music"), nullptr);
  EXPECT_FALSE(mixer.SetFloat("volume", -40.0f));
  // A marker value that shows whether the failed read wrote to its output.
  float value = 7.0f;
  EXPECT_FALSE(mixer.GetFloat("Pitch", value));
  EXPECT_EQ(value, 7.0f);
  EXPECT_EQ(mixer.Master().VolumeDb(), 0.0f);
}

TEST(AudioMixerTest, DecibelsAreClampedAndTheBottomIsSilence) {
  engine::AudioGroup group("Master");
  struct Case {
    float given, stored, gain;
  };
  for (Case c : {Case{-80.0f, -80.0f, 0.0f}, Case{-500.0f, -80.0f, 0.0f}, Case{NAN, -80.0f, 0.0f},
                 Case{-79.0f, -79.0f, 1.122e-4f}, Case{40.0f, 20.0f, 10.0f},
                 Case{0.0f, 0.0f, 1.0f}}) {
    group.SetVolumeDb(c.given);
    EXPECT_EQ(group.VolumeDb(), c.stored) << c.given;
    // The tolerance scales with the gain, so a silent case allows none and must be exactly 0.
    EXPECT_NEAR(group.LinearGain(), c.gain, c.gain * 1e-3f) << c.given;
  }
}

}  // namespace
