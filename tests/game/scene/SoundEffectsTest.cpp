/*
 * Checks how SoundEffects loads the sound list, chooses clips and manages its pool of audio
 * sources, on a silent device. A test writes clip files into the fixture's temporary folder,
 * creates the component so that it loads them, then starts sounds and inspects the pooled sources.
 * Time passes for a clip only when a test runs frames or updates its device, so sounds started one
 * after another overlap until then. The playable clips last 0.5 s, and the waits between steps are
 * measured against that.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/foundation/Controller.h"
#include "game/scene/AnimationEvents.h"
#include "game/scene/SoundEffects.h"
#include "tests/game/scene/SoundFixture.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

// None of these names holds a digit or a dash, so each is its own sound name with a single
// variant. An event whose clip is missing here would find nothing to play after MakeSounds.
const std::vector<std::string> EVENT_CLIPS = {
    "add_to_queue", "floor_built", "open_menu", "close_menu", "upgrade", "evolve", "big_unlock",
    "inactive_button", "dialog", "chest_shaking", "golden_chest_open", "golden_chest_reveal", "tv", "empty",
    "drone_tap", "photo_shoot", "collect_reward", "chest_open", "npc_clicked", "tap_challenge_start",
    "tap_challenge_win", "tap_challenge_fail", "door_open", "door_close"};

// Gives the text of a list file, with a newline after the last name too; an empty vector gives an
// empty list.
std::string ListOf(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += name + "\n";
    return list;
}

// The component is not made in a constructor, because several tests need their own list or their
// own device in place first.
class SoundEffectsTest : public SoundFixture {
protected:
    // The list of the game: three wood variants, a glass sound and every event clip.
    void WriteGameSounds() {
        // The three wood names all reduce to "wood", while glass keeps a single variant, so tests
        // can use one for random choice and the other for a known clip.
        std::vector<std::string> names = {"wood1", "wood2", "wood-3", "glass"};
        names.insert(names.end(), EVENT_CLIPS.begin(), EVENT_CLIPS.end());
        WriteSoundList(ListOf(names), names);
    }
    // The files have to be written first: the component reads the list while it is being added,
    // and tests look at Sounds() right afterwards without running a frame.
    void MakeSounds() {
        WriteGameSounds();
        sound = scene.CreateObject("Sound")->AddComponent<SoundEffects>(&device);
    }

    // Sources that are playing now.
    std::vector<engine::AudioSource*> Playing() const {
        std::vector<engine::AudioSource*> playing;
        // Finished sources stay in the pool for reuse, so its size does not tell how many sounds
        // are playing.
        for (engine::AudioSource* source : sound->Pool())
            if (source->IsPlaying()) playing.push_back(source);
        return playing;
    }
    // The one playing source; fails the test when there is not exactly one.
    engine::AudioSource& OnlyPlaying() const {
        std::vector<engine::AudioSource*> playing = Playing();
        EXPECT_EQ(playing.size(), 1u);
        // EXPECT_EQ records the failure and goes on, and the fatal ASSERT macros cannot be used in
        // a function that returns a value. Throwing ends the test before front() is called on an
        // empty vector. With two or more sources the first is returned and the recorded failure
        // stands.
        if (playing.empty()) throw std::runtime_error("nothing plays");
        return *playing.front();
    }

    // Null until a test adds the component; a plain pointer that this class does not delete.
    SoundEffects* sound = nullptr;
};

TEST_F(SoundEffectsTest, ClipNamesWithoutDigitsAndDashesAreSoundNames) {
    struct Case {
        const char* clip;
        const char* sound;
    };
    // Digits and dashes go wherever they stand, so "a1-b2c" becomes "abc", while underscores stay.
    // A name of digits alone, "42", becomes an empty string.
    for (Case c : {Case{"wood1", "wood"}, Case{"wood-3", "wood"}, Case{"glass", "glass"},
                   Case{"tap_challenge_win", "tap_challenge_win"}, Case{"a1-b2c", "abc"}, Case{"42", ""}})
        EXPECT_EQ(SoundEffects::SoundName(c.clip), c.sound) << c.clip;
}

TEST_F(SoundEffectsTest, TheListGroupsVariantsInListOrderAndSkipsWhatIsMissing) {
    // CRLF endings, blank lines, and a listed clip without its file.
    WriteSoundList("glass1\r\nglass2\r\n\r\nglass\nwood7\n\nmetal1\n", {"glass1", "glass2", "glass", "metal1"});
    sound = scene.CreateObject("Sound")->AddComponent<SoundEffects>(&device);

    // Adding the component is enough to make it reachable through the controller; no frame has run
    // yet.
    EXPECT_EQ(Controller::sound, sound);
    ASSERT_TRUE(sound->Sounds().count("glass"));
    std::vector<std::string> glass;
    for (const auto& clip : sound->Sounds().at("glass")) glass.push_back(clip->Name());
    // The plain "glass" comes last because the list names it last. Sorted names would put it
    // first, so this tells list order from alphabetical order.
    EXPECT_EQ(glass, (std::vector<std::string>{"Sounds/glass1", "Sounds/glass2", "Sounds/glass"}));
    EXPECT_EQ(sound->Sounds().count("wood"), 0u) << "a sound whose only clip is missing has no variants";
    EXPECT_EQ(sound->Sounds().at("metal").size(), 1u);
    ASSERT_NE(scene.Find("SoundPool"), nullptr);

    // The two calls lack a clip for different reasons: wood's only file is missing, and
    // add_to_queue is not in this list at all.
    sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
    sound->PlayAddToQueue();
    EXPECT_TRUE(Playing().empty()) << "a missing material and an unset event clip play nothing";
}

TEST_F(SoundEffectsTest, ADamagedClipIsSkippedByNameAndTheRestOfTheListLoads) {
    WriteSoundList("glass1\nbroken1\nnoise\nglass2\nwood1\n", {"glass1", "glass2", "wood1"});
    // The damaged files are written by hand because WriteSoundList would give each name it is
    // passed a valid clip.
    folder.Write("Sounds/broken1.wav", "RIFF\x01\x02");                  // cut short
    folder.Write("Sounds/noise.ogg", "OggS" + std::string(95, '\x7f'));  // not a Vorbis stream
    // Capturing starts before the component exists, since the warnings are logged while it loads.
    tests::LogCapture log;
    sound = scene.CreateObject("Sound")->AddComponent<SoundEffects>(&device);
    // glass2 stands after both damaged clips in the list, so a count of 2 shows that loading went
    // on past them.
    EXPECT_EQ(sound->Sounds().at("glass").size(), 2u);
    EXPECT_EQ(sound->Sounds().count("wood"), 1u);
    EXPECT_EQ(sound->Sounds().count("broken"), 0u);
    EXPECT_EQ(sound->Sounds().count("noise"), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "\"Sounds/broken1\" is skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "\"Sounds/noise\" is skipped"));
}

TEST_F(SoundEffectsTest, SoundChoicesLeaveTheGamesRandomSequenceAlone) {
    MakeSounds();
    // Seeded after the component is made, so that only playing sounds falls inside the comparison.
    engine::Random::Shared().Seed(11);
    for (int i = 0; i < 20; ++i) {
        // Each of the three calls makes a random choice: a landing picks a variant and a pitch,
        // the door and the named sound pick a pitch.
        sound->PlayClipForMaterial("wood", std::nullopt, glm::vec3(0));
        sound->Play(DoorSound::OPEN);
        sound->Play("glass");
        RunSeconds(1);
    }
    // A fresh generator with the same seed gives its first number. The shared one matches it if
    // the 20 rounds drew nothing; a single draw would have moved it on to its second number.
    engine::Random untouched(11);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), untouched.NextUInt());
}

TEST_F(SoundEffectsTest, EachEventPlaysItsClipOnceAtPitchOneStraightOut) {
    MakeSounds();
    AnimationEvents* chestEvents = scene.CreateObject("Chest")->AddComponent<AnimationEvents>();
    struct Case {
        const char* operation;
        std::function<void()> play;
        const char* clip;
        float volume;
    };
    // The dialog is left out because it loops, and the door sounds because their pitch is random.
    // Other tests cover both.
    const std::vector<Case> cases = {
        {"PlayAddToQueue", [&] { sound->PlayAddToQueue(); }, "add_to_queue", 1},
        {"PlaySettings", [&] { sound->PlaySettings(); }, "add_to_queue", 1},
        {"PlayFloorBuilt", [&] { sound->PlayFloorBuilt(); }, "floor_built", 1},
        {"PlayOpenMenu", [&] { sound->PlayOpenMenu(); }, "open_menu", 1},
        {"PlayCloseMenu", [&] { sound->PlayCloseMenu(); }, "close_menu", 1},
        {"PlayUpgrade(false)", [&] { sound->PlayUpgrade(false); }, "upgrade", 1},
        {"PlayUpgrade(true)", [&] { sound->PlayUpgrade(true); }, "evolve", 1},
        {"PlayBigUnlock", [&] { sound->PlayBigUnlock(); }, "big_unlock", 1},
        {"PlayInactiveButton", [&] { sound->PlayInactiveButton(); }, "inactive_button", 1},
        {"PlayChestShaking", [&] { sound->PlayChestShaking(); }, "chest_shaking", 0.5f},
        {"ChestIdleStart", [&] { chestEvents->ChestIdleStart(); }, "chest_shaking", 0.5f},
        {"PlayGoldenChestOpen", [&] { sound->PlayGoldenChestOpen(); }, "golden_chest_open", 1},
        {"PlayGoldenChestReveal", [&] { sound->PlayGoldenChestReveal(); }, "golden_chest_reveal", 1},
        {"PlayTv", [&] { sound->PlayTv(); }, "tv", 1},
        {"PlayEmpty", [&] { sound->PlayEmpty(); }, "empty", 1},
        {"PlayDroneTap", [&] { sound->PlayDroneTap(); }, "drone_tap", 1},
        {"PlayPhotoShoot", [&] { sound->PlayPhotoShoot(); }, "photo_shoot", 1},
        {"PlayCollectReward", [&] { sound->PlayCollectReward(); }, "collect_reward", 1},
        {"PlayChestOpen", [&] { sound->PlayChestOpen(); }, "chest_open", 1},
        {"PlayNpcClicked", [&] { sound->PlayNpcClicked(); }, "npc_clicked", 1},
        {"PlayTapChallengeStart", [&] { sound->PlayTapChallengeStart(); }, "tap_challenge_start", 1},
        {"PlayTapChallengeWin", [&] { sound->PlayTapChallengeWin(); }, "tap_challenge_win", 1},
        {"PlayTapChallengeFail", [&] { sound->PlayTapChallengeFail(); }, "tap_challenge_fail", 1},
    };
    for (const Case& c : cases) {
        // A material sound on a shifted, lowered source first, so a source reused without its
        // settings reset shows.
        sound->PlayClipForMaterial("wood", 0.7f, glm::vec3(3, 4, 5));
        // The wood clip ends after 0.5 s, so its source is free again and the event takes it over.
        // Without this wait OnlyPlaying would find two sources.
        RunSeconds(1);
        c.play();
        engine::AudioSource& source = OnlyPlaying();
        ASSERT_NE(source.Clip(), nullptr) << c.operation;
        EXPECT_EQ(source.Clip()->Name(), std::string("Sounds/") + c.clip) << c.operation;
        EXPECT_FLOAT_EQ(source.Pitch(), 1.0f) << c.operation;
        EXPECT_FLOAT_EQ(source.Volume(), c.volume) << c.operation;
        EXPECT_EQ(source.Group(), nullptr) << c.operation << " goes straight to the output";
        EXPECT_FALSE(source.Loop()) << c.operation;
        RunSeconds(1);
        EXPECT_TRUE(Playing().empty()) << c.operation << " plays once";
    }
}

TEST_F(SoundEffectsTest, SceneClipsOverrideTheListDefaults) {
    MakeSounds();
    // The clip is looked up when the event plays, so one assigned after loading still counts. The
    // list has floor_built as well, so this shows precedence and not a fallback for a missing
    // clip.
    sound->clips.floorBuilt = sound->Sounds().at("glass").front();
    sound->PlayFloorBuilt();
    EXPECT_EQ(OnlyPlaying().Clip()->Name(), "Sounds/glass");
}

TEST_F(SoundEffectsTest, MaterialSoundsPlayAVariantWhereTheBlockLandsThroughTheMusicGroup) {
    MakeSounds();
    // A pitch of 1.3 lies above the random range, which ends at 1.2, so a pitch that is passed in
    // is used as it is and not clamped.
    sound->PlayClipForMaterial("wood", 1.3f, glm::vec3(2, 9, -4));
    engine::AudioSource& source = OnlyPlaying();
    EXPECT_FLOAT_EQ(source.Pitch(), 1.3f);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Group(), device.Mixer().FindGroup("Master"));
    // The position belongs to the source's own "Audio" object below SoundPool, not to the object
    // that holds the component.
    engine::GameObject* audio = scene.Find("SoundPool")->Find("Audio");
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->GetTransform().Position(), glm::vec3(2, 9, -4));

    std::set<std::string> variants;
    // With equal chances for the three variants, a given one is missed 60 times with a probability
    // of (2/3)^60, about 3 in 100 billion. The fixture's seed does not fix the outcome, as these
    // choices do not draw from the shared generator.
    for (int i = 0; i < 60; ++i) {
        sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
        RunSeconds(1);
        // The first landing still plays when the loop begins, so the pool grows to two sources.
        // Reading the whole pool avoids having to know which one was used, and a finished source
        // keeps its clip.
        for (engine::AudioSource* pooled : sound->Pool()) variants.insert(pooled->Clip()->Name());
    }
    EXPECT_EQ(variants, (std::set<std::string>{"Sounds/wood1", "Sounds/wood2", "Sounds/wood-3"}));
}

TEST_F(SoundEffectsTest, WithoutAPitchMaterialAndDoorSoundsPickOneFromHalfToOnePointTwo) {
    MakeSounds();
    struct Case {
        const char* what;
        std::function<void()> play;
        // Null where the clip is itself a random variant, which skips the name check below.
        const char* clip;
        bool throughMusic;
    };
    const std::vector<Case> cases = {
        {"landing", [&] { sound->PlayClipForMaterial("wood", std::nullopt, glm::vec3(0)); }, nullptr, true},
        {"door open", [&] { sound->Play(DoorSound::OPEN); }, "Sounds/door_open", false},
        {"door close", [&] { sound->Play(DoorSound::CLOSE); }, "Sounds/door_close", false},
        {"by name", [&] { sound->Play("glass"); }, "Sounds/glass", true},
    };
    for (const Case& c : cases) {
        // Both start outside the pitch range, so the first pitch replaces them.
        float lowest = 10, highest = 0;
        for (int i = 0; i < 200; ++i) {
            c.play();
            engine::AudioSource& source = OnlyPlaying();
            lowest = std::min(lowest, source.Pitch());
            highest = std::max(highest, source.Pitch());
            if (c.clip) {
                EXPECT_EQ(source.Clip()->Name(), c.clip) << c.what;
            }
            EXPECT_EQ(source.Group() != nullptr, c.throughMusic) << c.what;
            // Stopping frees the source at once, so the 200 rounds need no frames and OnlyPlaying
            // finds a single source in each.
            source.Stop();
        }
        EXPECT_GE(lowest, SoundEffects::RANDOM_PITCH_MIN) << c.what;
        EXPECT_LE(highest, SoundEffects::RANDOM_PITCH_MAX) << c.what;
        // If the pitches are spread evenly from 0.5 to 1.2, about 7 % fall below 0.55 and as many
        // above 1.15, so 200 draws reach both ends almost surely.
        EXPECT_LT(lowest, 0.55f) << c.what << " reaches down to about 0.5";
        EXPECT_GT(highest, 1.15f) << c.what << " reaches up to about 1.2";
    }
}

TEST_F(SoundEffectsTest, PlayByNameNeedsAListedSound) {
    MakeSounds();
    sound->PlayClipForMaterial("marble", 1.0f, glm::vec3(0));
    // An empty pool says more than silence: no source was even created for the unknown name.
    EXPECT_TRUE(sound->Pool().empty()) << "an unknown material plays nothing";
    try {
        // Unlike an unknown material, an unlisted name is treated as the caller's error, and the
        // message has to quote it so that it can be found.
        sound->Play(std::string("marble"));
        FAIL() << "an unlisted sound was played";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("\"marble\""), std::string::npos) << error.what();
    }
}

TEST_F(SoundEffectsTest, ThePoolGrowsToTheMostSoundsAtOnceAndReusesFinishedSources) {
    MakeSounds();
    // No frame runs between the calls, so no source can finish and each landing needs its own.
    for (int i = 0; i < 20; ++i) sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(i, 0, 0));
    EXPECT_EQ(sound->Pool().size(), 20u);
    EXPECT_EQ(Playing().size(), 20u);
    EXPECT_EQ(scene.Find("SoundPool")->ChildCount(), 20);

    // This is half of a clip's length, so the five landings that follow find no free source.
    RunSeconds(0.25);
    for (int i = 0; i < 5; ++i) sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
    EXPECT_EQ(sound->Pool().size(), 25u) << "the 20 are still playing";

    RunSeconds(0.375);  // the first 20 have ended, the last 5 play on
    // By now 0.625 s have passed for the first 20, more than their 0.5 s, but only 0.375 s for the
    // last 5. The 20 new landings fit exactly into the 20 free sources.
    for (int i = 0; i < 20; ++i) sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
    EXPECT_EQ(sound->Pool().size(), 25u);
    EXPECT_EQ(Playing().size(), 25u);
}

TEST_F(SoundEffectsTest, AtItsBoundThePoolSkipsNewSoundsUntilASourceIsFree) {
    MakeSounds();
    const std::size_t bound = SoundEffects::MAX_POOLED_SOURCES;
    // The loop asks for eight landings too many, and an event and the dialog follow, so each of
    // these kinds of sound meets the full pool.
    for (std::size_t i = 0; i < bound + 8; ++i) sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
    sound->PlayFloorBuilt();
    sound->PlayDialog();
    EXPECT_EQ(sound->Pool().size(), bound);
    EXPECT_EQ(Playing().size(), bound);
    // DialogPlayer stays null when no source could be had, so a caller must expect null even right
    // after PlayDialog.
    EXPECT_EQ(sound->DialogPlayer(), nullptr);

    RunSeconds(0.75);  // every clip has ended
    sound->PlayFloorBuilt();
    EXPECT_EQ(sound->Pool().size(), bound);
    EXPECT_EQ(OnlyPlaying().Clip()->Name(), "Sounds/floor_built");
}

// A device that gives a few sources and then refuses, as OpenAL does once its sources run out.
class RefusingDevice : public engine::NullAudioDevice {
public:
    explicit RefusingDevice(int gives) : gives(gives) {}
    std::unique_ptr<engine::AudioSource> CreateSource() override {
        // Counting before the check includes the refused request, so a caller that gives up at the
        // first refusal leaves this at gives + 1.
        ++asked;
        if (asked > gives) throw std::runtime_error("OpenAL: making a source failed: Out of Memory");
        return engine::NullAudioDevice::CreateSource();
    }
    int gives;
    int asked = 0;
};

TEST_F(SoundEffectsTest, ASourceTheDeviceRefusesSkipsTheSoundWithOneWarning) {
    WriteGameSounds();
    RefusingDevice refusing(3);
    tests::LogCapture log;
    sound = scene.CreateObject("Sound")->AddComponent<SoundEffects>(&refusing);
    // No time passes on this device, so the first three sounds keep its three sources. Of the 21
    // sounds requested, counting the dialog below, the fourth is refused and the other 17 are
    // dropped without asking the device.
    for (int i = 0; i < 10; ++i) {
        EXPECT_NO_THROW(sound->PlayClipForMaterial("wood", std::nullopt, glm::vec3(0)));
        EXPECT_NO_THROW(sound->PlayFloorBuilt());
    }
    EXPECT_NO_THROW(sound->PlayDialog());
    EXPECT_EQ(sound->DialogPlayer(), nullptr);
    EXPECT_EQ(sound->Pool().size(), 3u);
    EXPECT_EQ(refusing.asked, 4) << "once refused, the pool stops asking";
    int warnings = 0;
    for (const auto& entry : log.Entries())
        if (entry.level == engine::LogLevel::WARNING && entry.message.find("Out of Memory") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);

    // Updated directly because RunSeconds advances the fixture's device, not this one.
    refusing.Update(2.0);  // the three sources finish and are used again
    sound->PlayFloorBuilt();
    std::size_t playing = 0;
    for (engine::AudioSource* source : sound->Pool()) playing += source->IsPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1u);
}

TEST_F(SoundEffectsTest, TurningSoundsOffMutesPlayingNewAndDroneSources) {
    MakeSounds();
    // This source is made outside the pool, so muting has to reach it through the drone pointer; a
    // walk over the pool would miss it.
    std::unique_ptr<engine::AudioSource> drone = device.CreateSource();
    sound->drone = drone.get();
    sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
    sound->PlayFloorBuilt();

    sound->SetSoundsEnabled(false);
    EXPECT_TRUE(sound->Muted());
    // Sounds started while muted still take sources, which makes 4 with the two that are playing,
    // and they have to begin muted.
    sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
    sound->PlayFloorBuilt();
    ASSERT_EQ(sound->Pool().size(), 4u);
    for (engine::AudioSource* source : sound->Pool()) {
        EXPECT_TRUE(source->Mute());
        // The cast is valid because the pool's sources come from the fixture's null device.
        EXPECT_EQ(static_cast<engine::NullAudioSource*>(source)->Gain(), 0.0f);
    }
    EXPECT_TRUE(drone->Mute());

    sound->SetSoundsEnabled(true);
    for (engine::AudioSource* source : sound->Pool()) EXPECT_FALSE(source->Mute());
    EXPECT_FALSE(drone->Mute());

    // Asking for the state it is already in leaves every source alone.
    drone->SetMute(true);
    sound->SetSoundsEnabled(true);
    EXPECT_TRUE(drone->Mute());
}

TEST_F(SoundEffectsTest, TheDialogLoopsUntilStoppedAndASecondStartStopsTheFirst) {
    MakeSounds();
    sound->PlayChestShaking();  // leaves its source at volume 0.5
    RunSeconds(1);
    // The chest's finished source is the only one in the pool, so the dialog takes it over with
    // its volume. One-shot events differ: they set the volume anew.
    sound->PlayDialog();
    engine::AudioSource* first = sound->DialogPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Loop());
    EXPECT_EQ(first->Clip()->Name(), "Sounds/dialog");
    EXPECT_FLOAT_EQ(first->Volume(), 0.5f) << "a loop keeps the volume of the source's last use";
    // Four times the clip's length, so a source that did not loop would have stopped.
    RunSeconds(2);
    EXPECT_TRUE(first->IsPlaying());

    sound->PlayDialog();
    EXPECT_EQ(Playing().size(), 1u) << "only one dialog loop at a time";
    sound->StopDialog();
    EXPECT_EQ(sound->DialogPlayer(), nullptr);
    EXPECT_TRUE(Playing().empty());
    sound->StopDialog();  // nothing to stop
}

}  // namespace
}  // namespace game
