/*
 * Plays a sine tone on a loopback device and measures the rendered samples. Audio time moves
 * forward through Render calls, so a test sets up a source, renders a known number of frames and
 * then looks at the play head or the peak level. After a gain change a short chunk is rendered and
 * thrown away first, so that the measurement sees the settled level. The fixture provides a fresh
 * device and a half-second clip for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/OpenAlDevice.h"

namespace {

constexpr int RATE = 44100;
constexpr int CHUNK = 256;  // frames rendered per step: the resolution of the timings below

// A mono sine tone at half of full scale.
engine::PcmData Tone(double seconds, double hertz = 440.0) {
  engine::PcmData pcm;
  pcm.sampleRate = RATE;
  pcm.channels = 1;
  // The fraction of a sample is cut off: 0.5 s gives 22050 samples.
  pcm.samples.resize(std::size_t(seconds * RATE));
  for (std::size_t i = 0; i < pcm.samples.size(); ++i)
    pcm.samples[i] = std::int16_t(16384.0 * std::sin(2.0 * M_PI * hertz * double(i) / RATE));
  return pcm;
}

// The largest magnitude of either sign, or 0 for an empty buffer.
float Peak(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

class LoopbackDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    // The device comes first because the clip is created through it.
    device = engine::OpenAlDevice::OpenLoopback(RATE);
    clip = device->CreateClip("tone", Tone(0.5));
  }

  // Renders until the source stops; returns the frames it sounded for.
  int FramesUntilStopped(engine::AudioSource& source) {
    // The count moves in whole chunks, so it can exceed the true length by part of one. The limit
    // of ten seconds turns a source that never stops into a failed expectation instead of a hang.
    int frames = 0;
    while (source.IsPlaying() && frames < RATE * 10) {
      device->Render(CHUNK);
      frames += CHUNK;
    }
    return frames;
  }

  // Declared before the clip, so the fixture releases its clip before its device.
  std::unique_ptr<engine::OpenAlDevice> device;
  std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(LoopbackDeviceTest, PitchScalesHowLongAClipSounds) {
  struct Case {
    float pitch;
    double seconds;
  };
  // The expected time is the clip length over the pitch: 0.5 / 2 = 0.25 s and 0.5 / 0.5 = 1 s.
  for (Case c : {Case{1.0f, 0.5}, Case{2.0f, 0.25}, Case{0.5f, 1.0}}) {
    auto source = device->CreateSource();
    source->SetClip(clip);
    source->SetPitch(c.pitch);
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    double seconds = double(FramesUntilStopped(*source)) / RATE;
    // Two chunks are 512 frames, about 12 ms, which covers the rounding up to a whole chunk and
    // some latency.
    EXPECT_NEAR(seconds, c.seconds, 2.0 * CHUNK / RATE) << "pitch " << c.pitch;
  }
}

TEST_F(LoopbackDeviceTest, PausedLoopResumesWherePaused) {
  auto source = device->CreateSource();
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  // 13230 frames, or 0.3 s, which is still inside the first pass of the clip.
  device->Render(RATE * 3 / 10);
  source->Pause();
  double pausedAt = source->Time();
  EXPECT_NEAR(pausedAt, 0.3, 0.02);
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FALSE(source->IsPlaying());

  // Time passes while paused: the play head holds and nothing sounds.
  EXPECT_EQ(Peak(device->Render(RATE / 2)), 0.0f);
  EXPECT_DOUBLE_EQ(source->Time(), pausedAt);

  source->Resume();
  EXPECT_TRUE(source->IsPlaying());
  device->Render(RATE / 10);
  EXPECT_NEAR(source->Time(), pausedAt + 0.1, 0.02);

  // Past the end of the clip the loop wraps instead of stopping.
  device->Render(RATE / 5);
  EXPECT_TRUE(source->IsPlaying());
  // The head has moved 0.3 + 0.1 + 0.2 = 0.6 s in total, so after one wrap of 0.5 s it stands near
  // 0.1 s.
  EXPECT_NEAR(source->Time(), pausedAt + 0.3 - 0.5, 0.02);
}

TEST_F(LoopbackDeviceTest, PlayAfterStopStartsOver) {
  auto source = device->CreateSource();
  source->SetClip(clip);
  source->Play();
  device->Render(RATE / 5);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0);
  source->Play();
  device->Render(RATE / 10);
  // Had the second Play carried on from the old place, the head would be near 0.3 s.
  EXPECT_NEAR(source->Time(), 0.1, 0.02);
}

TEST_F(LoopbackDeviceTest, MasterDecibelsScaleGroupedSources) {
  auto source = device->CreateSource();
  source->SetClip(clip);
  source->SetLoop(true);
  source->SetGroup(device->Mixer().FindGroup("Master"));
  source->Play();
  device->Render(CHUNK);
  // 2205 frames hold 22 periods of the 440 Hz tone, so the peak does not depend on where in a
  // period the window starts.
  float fullPeak = Peak(device->Render(RATE / 20));
  // Stops the test here if nothing sounds, since the ratios below divide by this peak.
  ASSERT_GT(fullPeak, 0.2f);

  struct Case {
    float decibels;
    float ratio;
  };
  // The ratios are 10^(dB / 20), except that -80 dB and anything below it count as complete
  // silence.
  for (Case c : {Case{-12.0f, 0.2512f}, Case{-6.0f, 0.5012f}, Case{0.0f, 1.0f}, Case{-80.0f, 0.0f},
                 Case{-200.0f, 0.0f}}) {
    ASSERT_TRUE(device->Mixer().SetFloat("Volume", c.decibels));
    device->Render(CHUNK);  // lets the mixer's gain ramp settle
    std::vector<float> samples = device->Render(RATE / 20);
    // Silence is compared exactly; the tolerance used for the other ratios would let a faint
    // signal through.
    if (c.ratio == 0.0f) {
      EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s == 0.0f; }))
          << c.decibels << " dB should be silent";
    } else {
      EXPECT_NEAR(Peak(samples) / fullPeak, c.ratio, 0.02) << c.decibels << " dB";
    }
  }
}

TEST_F(LoopbackDeviceTest, MasterDoesNotTouchDirectSourcesAndMuteSilencesWithoutStopping) {
  auto source = device->CreateSource();
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  // The source was given no group, so even the lowest master volume must leave it audible.
  device->Mixer().SetFloat("Volume", -80.0f);
  device->Render(CHUNK);
  EXPECT_GT(Peak(device->Render(RATE / 20)), 0.2f);

  source->SetMute(true);
  device->Render(CHUNK);
  EXPECT_EQ(Peak(device->Render(RATE / 20)), 0.0f);
  EXPECT_TRUE(source->IsPlaying());
  double mutedAt = source->Time();
  // The head is near 0.11 s here and moves to about 0.21 s, well before the loop point, so a plain
  // greater-than comparison holds.
  device->Render(RATE / 10);
  EXPECT_GT(source->Time(), mutedAt);  // a muted source keeps its place moving

  source->SetMute(false);
  device->Render(CHUNK);
  EXPECT_GT(Peak(device->Render(RATE / 20)), 0.2f);
}

TEST_F(LoopbackDeviceTest, VolumeScalesASource) {
  auto source = device->CreateSource();
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  device->Render(CHUNK);
  float fullPeak = Peak(device->Render(RATE / 20));
  source->SetVolume(0.5f);
  device->Render(CHUNK);
  // Dividing by the peak at full volume cancels the tone's own level and whatever fixed gain the
  // output applies.
  EXPECT_NEAR(Peak(device->Render(RATE / 20)) / fullPeak, 0.5f, 0.02f);
}

TEST_F(LoopbackDeviceTest, ASourceOutlivesItsDevice) {
  auto source = device->CreateSource();
  source->SetClip(clip);
  source->Play();
  // The source is still playing here, so its later Stop has to work without the device object.
  device.reset();
  source->Stop();  // the context is kept alive by the source
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
