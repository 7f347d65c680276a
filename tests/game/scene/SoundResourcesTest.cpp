/*
 * Checks the game's real sound data against what the scene components load from it. The fixture
 * points the process-wide resource root at the game's resource folder; one test gathers the sound
 * names from the block data and looks each up in SoundEffects, the other has LocationMusic load
 * its default tracks. A block sound without a clip is reported by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/scene/LocationMusic.h"
#include "game/scene/SoundEffects.h"

namespace game {
namespace {

// Every "sound" named anywhere in a game-data document.
void CollectSounds(const nlohmann::ordered_json& node, std::set<std::string>& out) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == "sound" && it->is_string()) out.insert(it->get<std::string>());
            CollectSounds(*it, out);
        }
    } else if (node.is_array()) {
        for (const auto& item : node) CollectSounds(item, out);
    }
}

// The game's own resources: the generated sound list, clips and music.
class SoundResourcesTest : public ::testing::Test {
protected:
    // The old root is read in the initializer list, before the body replaces it, so that the
    // destructor can put it back for later tests in the same process.
    SoundResourcesTest() : previousRoot(engine::Resources::Root()) { engine::Resources::SetRoot(BS_RESOURCE_DIR); }
    ~SoundResourcesTest() override { engine::Resources::SetRoot(previousRoot); }

    std::filesystem::path previousRoot;
    engine::NullAudioDevice device;
    engine::Scene scene;
};

TEST_F(SoundResourcesTest, EveryBlockSoundAndGameEventHasAClip) {
    int warnings = 0;
    // The sink is in place only while the component is created, and it goes before the counter it
    // captures by reference does.
    engine::Log::SinkId sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string&) {
        if (level >= engine::LogLevel::WARNING) ++warnings;
    });
    SoundEffects* sound = scene.CreateObject("Sound")->AddComponent<SoundEffects>(&device);
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(warnings, 0) << "every listed clip loads";

    std::set<std::string> blockSounds;
    CollectSounds(engine::Resources::LoadJson("blocks"), blockSounds);
    ASSERT_FALSE(blockSounds.empty());
    for (const std::string& name : blockSounds) {
        // A missing name must stop the test here, since the check after it dereferences the
        // iterator.
        auto found = sound->Sounds().find(name);
        ASSERT_NE(found, sound->Sounds().end()) << "the block sound \"" << name << "\" has no clip";
        EXPECT_GE(found->second.size(), 2u) << "\"" << name << "\" varies from landing to landing";
    }
    // Each entry carries a pointer to a member of clips, so a field is covered as soon as it is in
    // the list.
    for (const EventClips::Default& entry : EventClips::DefaultNames())
        EXPECT_NE(sound->clips.*entry.field, nullptr) << "no clip for the event sound \"" << entry.soundName << "\"";
}

TEST_F(SoundResourcesTest, EveryMusicLayerHasATrack) {
    LocationMusic* music = scene.CreateObject("Music")->AddComponent<LocationMusic>(&device);
    music->LoadDefaultClips();
    ASSERT_EQ(music->locationsMusic.size(), 4u);
    for (const auto& track : music->locationsMusic) EXPECT_NE(track, nullptr);
    EXPECT_NE(music->rushMusic, nullptr);
    EXPECT_NE(music->tapMusic, nullptr);
}

}  // namespace
}  // namespace game
