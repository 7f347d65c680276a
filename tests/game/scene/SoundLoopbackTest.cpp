#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/OpenAlDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scene/LocationMusic.h"
#include "game/scene/SoundEffects.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

constexpr int RATE = 44100;
constexpr int CHUNK = 1024;

// A 2 s sine tone at half of full scale, as a 16-bit mono WAV file.
std::string ToneWav() {
    using namespace wavbytes;
    Bytes data;
    for (int i = 0; i < RATE * 2; ++i)
        Put16(data, static_cast<std::uint16_t>(std::int16_t(16384.0 * std::sin(2.0 * M_PI * 440.0 * i / RATE))));
    const Bytes wav = Wav({{"fmt ", FormatChunk(1, 1, RATE, 16)}, {"data", data}});
    return std::string(wav.begin(), wav.end());
}

// The sound effects and the music on a loopback OpenAL device, whose mixed output the test reads.
class SoundLoopbackTest : public ::testing::Test {
protected:
    SoundLoopbackTest() : previousRoot(engine::Resources::Root()), app(scene) {
        folder.Write("Sounds/sounds.txt", "stone1\nfloor_built\n");
        folder.Write("Sounds/stone1.wav", ToneWav());
        folder.Write("Sounds/floor_built.wav", ToneWav());
        engine::Resources::SetRoot(folder.Path());
        device = engine::OpenAlDevice::OpenLoopback(RATE);
        sound = scene.CreateObject("Sound")->AddComponent<SoundEffects>(device.get());
        music = scene.CreateObject("Music")->AddComponent<LocationMusic>(device.get());
        app.RunFrame(1.0 / 64);
    }
    ~SoundLoopbackTest() override {
        engine::Resources::SetRoot(previousRoot);
        engine::Time::Reset();
    }

    // The loudest sample of the output once a chunk has let gain changes settle.
    float Peak() {
        device->Render(CHUNK);
        float peak = 0.0f;
        for (float sample : device->Render(CHUNK)) peak = std::max(peak, std::fabs(sample));
        return peak;
    }
    // Plays one sound alone and measures it.
    float PeakOf(const std::function<void()>& play) {
        for (engine::AudioSource* source : sound->Pool()) source->Stop();
        play();
        return Peak();
    }
    void Landing() { sound->PlayClipForMaterial("stone", 1.0f, glm::vec3(0)); }
    void FloorBuilt() { sound->PlayFloorBuilt(); }

    tests::TempFolder folder{"sound-loopback"};
    std::filesystem::path previousRoot;
    std::unique_ptr<engine::OpenAlDevice> device;
    engine::Scene scene;
    engine::Application app;
    SoundEffects* sound = nullptr;
    LocationMusic* music = nullptr;
};

TEST_F(SoundLoopbackTest, AnOpenPopupLowersLandingsByTwelveDecibelsButNotEventSounds) {
    const float landing = PeakOf([&] { Landing(); });
    const float event = PeakOf([&] { FloorBuilt(); });
    ASSERT_GT(landing, 0.2f);
    ASSERT_GT(event, 0.2f);

    music->TurnDown();
    app.RunFrames(32, 1.0 / 64);
    EXPECT_NEAR(PeakOf([&] { Landing(); }) / landing, std::pow(10.0f, -12.0f / 20), 0.03f);
    EXPECT_NEAR(PeakOf([&] { FloorBuilt(); }) / event, 1.0f, 0.03f);
}

TEST_F(SoundLoopbackTest, SoundsOffSilenceTheOutputAndOnBringsThemBack) {
    Landing();
    FloorBuilt();
    ASSERT_GT(Peak(), 0.2f);
    sound->SetSoundsEnabled(false);
    EXPECT_EQ(Peak(), 0.0f);
    Landing();
    EXPECT_EQ(Peak(), 0.0f) << "a sound started while muted is silent too";
    sound->SetSoundsEnabled(true);
    EXPECT_GT(Peak(), 0.2f);
}

// Nothing is rendered, so no sound ends: the pool meets its bound long before OpenAL runs out of
// sources, and no landing throws out of the frame.
TEST_F(SoundLoopbackTest, ManyLandingsAtOnceStayWithinTheDevicesSources) {
    tests::LogCapture log;
    for (int i = 0; i < 400; ++i) ASSERT_NO_THROW(Landing()) << "landing " << i;
    EXPECT_EQ(sound->Pool().size(), SoundEffects::MAX_POOLED_SOURCES);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::WARNING) << entry.message;
    EXPECT_GT(Peak(), 0.2f);
}

}  // namespace
}  // namespace game
