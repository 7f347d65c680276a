#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/support/TempFolder.h"

namespace game {

// A resource folder of silent WAV clips, a silent audio device that the frames advance, and a scene
// with its frame loop. Clips last `seconds` at a sample rate of 1000 Hz.
class SoundFixture : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 64;  // exact in binary, so fades land on their targets

    SoundFixture() : app(scene) {
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(folder.Path());
        engine::Log::SetConsoleEnabled(false);
        engine::Random::Shared().Seed(7);
    }
    ~SoundFixture() override {
        engine::Log::SetConsoleEnabled(true);
        engine::Resources::SetRoot(previousRoot);
        engine::Time::Reset();
    }

    // Writes "<name>.wav" (a path below the resource folder, without extension) of silence.
    void WriteClip(const std::string& name, double seconds) {
        using namespace wavbytes;
        const Bytes data(static_cast<std::size_t>(seconds * 1000) * 2, 0);
        const Bytes wav = Wav({{"fmt ", FormatChunk(1, 1, 1000, 16)}, {"data", data}});
        folder.Write(name + ".wav", std::string(wav.begin(), wav.end()));
    }

    // Writes the sound list as given and a clip for every name in `withClips`.
    void WriteSoundList(const std::string& list, const std::vector<std::string>& withClips, double seconds = 0.5) {
        folder.Write("Sounds/sounds.txt", list);
        for (const std::string& name : withClips) WriteClip("Sounds/" + name, seconds);
    }

    // Runs frames of game time and advances the device by the same real time.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            app.RunFrame(FRAME);
            device.Update(FRAME);
        }
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / FRAME + 0.5)); }

    tests::TempFolder folder{"sound"};
    std::filesystem::path previousRoot;
    engine::NullAudioDevice device;
    engine::Scene scene;
    engine::Application app;
};

}  // namespace game
