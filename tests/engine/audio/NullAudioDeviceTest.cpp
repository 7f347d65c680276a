/*
 * Drives the silent audio device by hand and checks the play state, play head and gain its sources
 * report. Time passes through Update alone, so the results are exact and no waiting is needed.
 * Most tests begin with PlayingSource, advance the device by chosen steps and then query the
 * source. Clips differ in length but hold nothing except zeros, as no test listens to them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/NullAudioSource.h"

namespace {

// At 1000 Hz a length in seconds is easily turned into samples, and 0.0 gives a clip with no
// frames at all.
engine::PcmData Silence(double seconds) {
  engine::PcmData pcm;
  pcm.sampleRate = 1000;
  pcm.channels = 1;
  pcm.samples.assign(std::size_t(seconds * 1000), 0);
  return pcm;
}

class NullAudioDeviceTest : public testing::Test {
 protected:
  std::unique_ptr<engine::AudioSource> PlayingSource(float pitch, bool loop) {
    auto source = device.CreateSource();
    // The clip must be set before Play: a source without one does not start, and changing the clip
    // stops it.
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->Play();
    return source;
  }
  // Updates in frames of 1/64 s (exact in binary) and counts the frames it played for.
  int FramesUntilStopped(engine::AudioSource& source) {
    // The frame limit ends the loop for a source that never stops, and the count then fails the
    // comparison.
    int frames = 0;
    while (source.IsPlaying() && frames < 10000) {
      device.Update(1.0 / 64);
      ++frames;
    }
    return frames;
  }

  // Members are initialised in order of declaration, and the clip's initialiser calls the device,
  // so the device has to stay above it.
  engine::NullAudioDevice device;
  std::shared_ptr<engine::AudioClip> clip = device.CreateClip("one second", Silence(1.0));
};

TEST_F(NullAudioDeviceTest, ASourcePlaysForItsClipLengthOverPitch) {
  struct Case {
    float pitch;
    int frames;
  };
  // One frame moves the head by pitch / 64 s, so the one-second clip needs 64 / pitch frames: 32
  // at double speed and 128 at half.
  for (Case c : {Case{1.0f, 64}, Case{2.0f, 32}, Case{0.5f, 128}}) {
    auto source = PlayingSource(c.pitch, false);
    EXPECT_EQ(FramesUntilStopped(*source), c.frames) << "pitch " << c.pitch;
    // A source that runs out goes back to the start rather than resting at the end.
    EXPECT_EQ(source->Time(), 0.0);
  }
}

TEST_F(NullAudioDeviceTest, ALoopWrapsAndPauseHoldsThePlayHead) {
  auto source = PlayingSource(1.0f, true);
  // A single step longer than the clip: 1.25 s into a one-second loop leaves the head at 0.25 s.
  device.Update(1.25);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_DOUBLE_EQ(source->Time(), 0.25);
  source->Pause();
  device.Update(0.5);
  EXPECT_DOUBLE_EQ(source->Time(), 0.25);
  EXPECT_TRUE(source->IsPaused());
  source->Resume();
  device.Update(0.5);
  // Just the half second after Resume counts: 0.25 + 0.5 = 0.75.
  EXPECT_DOUBLE_EQ(source->Time(), 0.75);
}

TEST_F(NullAudioDeviceTest, PausingTheDeviceHoldsEverySource) {
  auto first = PlayingSource(1.0f, false);
  auto second = PlayingSource(2.0f, false);
  device.SetPaused(true);
  // Five seconds would finish both clips if the pause did not hold them.
  device.Update(5.0);
  EXPECT_TRUE(first->IsPlaying());
  EXPECT_TRUE(second->IsPlaying());
  device.SetPaused(false);
  device.Update(0.25);
  EXPECT_DOUBLE_EQ(first->Time(), 0.25);
  // At pitch 2, a quarter of a second of device time moves the head by half a second.
  EXPECT_DOUBLE_EQ(second->Time(), 0.5);
}

TEST_F(NullAudioDeviceTest, ResumeOnlyContinuesAPausedSource) {
  auto source = device.CreateSource();
  source->SetClip(clip);
  source->Resume();  // never played
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  device.Update(0.5);
  source->Pause();
  // Stop must also clear the paused state, or the Resume below would start the source again.
  source->Stop();
  source->Resume();  // stopped after the pause
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioDeviceTest, ChangingTheClipStopsTheSource) {
  auto source = PlayingSource(1.0f, true);
  source->SetClip(device.CreateClip("other", Silence(0.5)));
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0);
}

TEST_F(NullAudioDeviceTest, NothingPlaysWithoutAClip) {
  auto source = device.CreateSource();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // A clip without frames has nothing to play, so Play is refused just as it is with no clip.
  source->SetClip(device.CreateClip("empty", Silence(0.0)));
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(NullAudioDeviceTest, GainCombinesVolumeMuteAndGroup) {
  auto source = device.CreateSource();
  // The cast gives access to Gain, and holds because this device's sources are NullAudioSource
  // objects.
  auto& null = static_cast<engine::NullAudioSource&>(*source);
  source->SetVolume(0.5f);
  source->SetGroup(&device.Mixer().Master());
  device.Mixer().SetFloat("Volume", -20.0f);
  // -20 dB is a factor of 0.1, so the volume of 0.5 becomes 0.05.
  EXPECT_NEAR(null.Gain(), 0.05f, 1e-6f);
  source->SetMute(true);
  EXPECT_EQ(null.Gain(), 0.0f);
  source->SetMute(false);
  source->SetGroup(nullptr);
  device.Mixer().SetFloat("Volume", -80.0f);  // no longer routed: no effect
  EXPECT_EQ(null.Gain(), 0.5f);
}

TEST_F(NullAudioDeviceTest, SettingsAreClampedToPlayableValues) {
  auto source = device.CreateSource();
  struct Case {
    float given, volume, pitch;
  };
  // One number goes to both setters, which limit it differently: 3 is cut to a volume of 1 but
  // kept as a pitch. NaN falls back to silence for the volume and to normal speed for the pitch.
  for (Case c : {Case{-1.0f, 0.0f, engine::AudioSource::MIN_PITCH}, Case{3.0f, 1.0f, 3.0f},
                 Case{100.0f, 1.0f, engine::AudioSource::MAX_PITCH},
                 Case{NAN, 0.0f, 1.0f}}) {
    source->SetVolume(c.given);
    source->SetPitch(c.given);
    EXPECT_EQ(source->Volume(), c.volume) << c.given;
    EXPECT_EQ(source->Pitch(), c.pitch) << c.given;
  }
}

TEST_F(NullAudioDeviceTest, ASourceMayOutliveItsDevice) {
  std::unique_ptr<engine::AudioSource> source;
  {
    engine::NullAudioDevice shortLived;
    source = shortLived.CreateSource();
    // The group belongs to the device's mixer, so this pointer is still in use after the block
    // ends.
    source->SetGroup(&shortLived.Mixer().Master());
  }
  source->SetVolume(0.5f);  // the mixer is kept alive by the source
  EXPECT_EQ(source->Volume(), 0.5f);
}

}  // namespace
