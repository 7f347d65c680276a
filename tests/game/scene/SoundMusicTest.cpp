/*
 * Checks how LocationMusic moves between its quiet, rush and tap layers, shifts the quiet pitch
 * and lowers the mixer while popups are open. A test builds the component with MakeMusic, changes
 * a state, runs frames and then reads the layers or the mixer. Hold, speed, tap and popup changes
 * take effect over the following frames, so a wait has to fit the fade it checks. One test adds
 * SoundEffects, because landings share the music's mixer group.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioSource.h"
#include "game/foundation/Controller.h"
#include "game/scene/LocationMusic.h"
#include "game/scene/SoundEffects.h"
#include "tests/game/scene/SoundFixture.h"

namespace game {
namespace {

class SoundMusicTest : public SoundFixture {
protected:
    // The generated music's names, each a 10 s track, and a music component started by one frame.
    void MakeMusic() {
        // The location tracks are chosen by index, with "earth" at 0, "earth_high" at 1 and "moon"
        // at 3, while "rush" and "tap" feed the other two layers. The files must exist before
        // LoadDefaultClips runs.
        for (const char* name : {"earth", "earth_high", "earth_top", "moon", "rush", "tap"})
            WriteClip(std::string("Music/") + name, 10);
        music = scene.CreateObject("Music")->AddComponent<LocationMusic>(&device);
        music->LoadDefaultClips();
        RunFrames(1);
    }

    float MixerDb() {
        float value = 0;
        // The value comes back through the reference, so an unknown parameter fails here instead
        // of passing as 0 dB.
        EXPECT_TRUE(device.Mixer().GetFloat("Volume", value));
        return value;
    }

    LocationMusic* music = nullptr;
};

TEST_F(SoundMusicTest, TheQuietLayerStartsOnTheFirstLocationTrackAndTheOthersWait) {
    MakeMusic();
    EXPECT_EQ(Controller::ambient, music);
    EXPECT_TRUE(music->Quiet().IsPlaying());
    EXPECT_EQ(music->Quiet().Clip()->Name(), "Music/earth");
    EXPECT_FLOAT_EQ(music->Quiet().Volume(), 1.0f);
    EXPECT_EQ(music->Rush().Clip()->Name(), "Music/rush");
    EXPECT_EQ(music->Tap().Clip()->Name(), "Music/tap");
    for (engine::AudioSource* layer : {&music->Quiet(), &music->Rush(), &music->Tap()}) {
        EXPECT_TRUE(layer->Loop());
        EXPECT_EQ(layer->Group(), device.Mixer().FindGroup("Master"));
    }
    // Well past the one-second cross-fade, so the two layers are idle and not merely late.
    RunSeconds(2);
    EXPECT_FALSE(music->Rush().IsPlaying());
    EXPECT_FALSE(music->Tap().IsPlaying());
}

TEST_F(SoundMusicTest, LayersFollowHoldSpeedAndTap) {
    struct Case {
        const char* state;
        std::function<void()> enter;
        bool quiet, rush, tap;
        float pitch;
    };
    // Hold and four-times speed each raise the quiet pitch to 1.5 on their own. Only both together
    // switch to the rush layer, and the tap challenge wins over a hold.
    const std::vector<Case> cases = {
        {"idle", [] {}, true, false, false, 1.0f},
        {"holding", [&] { music->HoldOn(); }, true, false, false, 1.5f},
        {"four-times speed", [&] { music->SpeedOn(); }, true, false, false, 1.5f},
        {"holding at four times", [&] { music->SpeedOn(), music->HoldOn(); }, false, true, false, 1.0f},
        {"tap challenge while holding", [&] { music->HoldOn(), music->SetTap(true); }, false, false, true, 1.0f},
        {"released", [&] { music->HoldOn(), music->SpeedOn(), music->HoldOff(), music->SpeedOff(); }, true,
         false, false, 1.0f},
    };
    // Each case gets a new component, so no fade carries over. The lambdas read the music member
    // when they are called and so act on the component of the current round.
    for (const Case& c : cases) {
        MakeMusic();
        c.enter();
        // Longer than the cross-fade, so a single layer is left playing, at full volume.
        RunSeconds(1.5);
        EXPECT_EQ(music->Quiet().IsPlaying(), c.quiet) << c.state;
        EXPECT_EQ(music->Rush().IsPlaying(), c.rush) << c.state;
        EXPECT_EQ(music->Tap().IsPlaying(), c.tap) << c.state;
        for (engine::AudioSource* layer : {&music->Quiet(), &music->Rush(), &music->Tap()}) {
            if (layer->IsPlaying()) {
                EXPECT_FLOAT_EQ(layer->Volume(), 1.0f) << c.state;
            }
        }
        if (c.quiet) {
            EXPECT_FLOAT_EQ(music->Quiet().Pitch(), c.pitch) << c.state;
        }
        scene.Destroy(&music->GetGameObject());
        RunFrames(1);
    }
}

TEST_F(SoundMusicTest, CrossFadesTakeASecondAndPitchHalfASecond) {
    MakeMusic();
    music->HoldOn();
    // The pitch rises by 0.5 in half a second, which is 1/64 per frame, so 16 frames give 1.25.
    // The frame length is a power of two, so no rounding error builds up.
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(music->Quiet().Pitch(), 1.25f);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(music->Quiet().Pitch(), 1.5f);
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(music->Quiet().Pitch(), 1.5f) << "not past its target";

    // The hold is still on, so speed completes the pair that brings in the rush layer. Halfway
    // through the fade both volumes meet at 0.5.
    music->SpeedOn();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(music->Quiet().Volume(), 0.5f);
    EXPECT_FLOAT_EQ(music->Rush().Volume(), 0.5f);
    RunSeconds(0.5);
    EXPECT_TRUE(music->Quiet().IsPaused());
    EXPECT_FLOAT_EQ(music->Rush().Volume(), 1.0f);
}

TEST_F(SoundMusicTest, TheQuietLayerKeepsItsPlaceWhileTheRushAndTapLayersStartOver) {
    MakeMusic();
    music->SpeedOn();
    RunSeconds(3);
    music->HoldOn();
    // The first second fades the quiet layer out, and for the rest it stays paused.
    RunSeconds(2);
    const double pausedAt = music->Quiet().Time();
    EXPECT_TRUE(music->Quiet().IsPaused());
    EXPECT_GT(pausedAt, 3.0);
    RunSeconds(2);
    EXPECT_DOUBLE_EQ(music->Quiet().Time(), pausedAt);

    music->HoldOff();
    // At a pitch of at most 1.5 this wait adds no more than 2.25 s. A track restarted from zero
    // would therefore still be below pausedAt, which is over 3, and a resumed one stays below
    // pausedAt + 3. The 10 s track has not wrapped round by then.
    RunSeconds(1.5);
    EXPECT_FALSE(music->Rush().IsPlaying());
    EXPECT_GT(music->Quiet().Time(), pausedAt) << "resumed where it was paused";
    EXPECT_LT(music->Quiet().Time(), pausedAt + 3.0);

    // Speed was left on, so the hold alone brings the rush layer back.
    music->HoldOn();
    RunFrames(1);
    EXPECT_LT(music->Rush().Time(), 0.1) << "the rush track starts from its beginning again";
}

TEST_F(SoundMusicTest, TheTapChallengeLeavesTheQuietPitchWhereItWas) {
    MakeMusic();
    music->HoldOn();
    RunSeconds(1);
    music->SetTap(true);
    RunSeconds(1.5);
    EXPECT_FALSE(music->Quiet().IsPlaying());
    EXPECT_TRUE(music->Tap().IsPlaying());
    music->HoldOff();  // a release during the challenge does not move the pitch
    RunSeconds(1);
    EXPECT_FLOAT_EQ(music->PitchLevel(), 1.5f);
    EXPECT_FLOAT_EQ(music->Quiet().Pitch(), 1.5f);

    // Once the challenge ends, the release made during it takes effect and the pitch glides back
    // to 1.0.
    music->SetTap(false);
    RunSeconds(1.5);
    EXPECT_FALSE(music->Tap().IsPlaying());
    EXPECT_TRUE(music->Quiet().IsPlaying());
    EXPECT_FLOAT_EQ(music->Quiet().Pitch(), 1.0f);
}

TEST_F(SoundMusicTest, EveryTurnDownIsMatchedByOneTurnUp) {
    MakeMusic();
    // A level that is neither the full 0 dB nor the lowered -12 dB, so a write by the music would
    // show. It is not restored later: the last TurnUp ends at 0 dB.
    device.Mixer().SetFloat("Volume", -3.0f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(MixerDb(), -3.0f) << "the mixer is its own until the music is first lowered";

    music->TurnDown();
    music->TurnDown();
    RunSeconds(0.5);
    EXPECT_EQ(music->BackgroundsCount(), 2);
    EXPECT_FLOAT_EQ(music->CommonVolume(), LocationMusic::LOWERED_VOLUME);
    EXPECT_NEAR(MixerDb(), -12.0f, 1e-4f);

    music->TurnUp();
    RunSeconds(0.5);
    EXPECT_NEAR(MixerDb(), -12.0f, 1e-4f) << "one popup is still open";

    music->TurnUp();
    // Four frames are less than half of the 0.15 s rise. The next wait brings the total to 0.1875
    // s, past its end.
    RunSeconds(0.0625);
    EXPECT_GT(MixerDb(), -12.0f);
    EXPECT_LT(MixerDb(), 0.0f) << "the level rises over 0.15 s";
    RunSeconds(0.125);
    EXPECT_FLOAT_EQ(MixerDb(), 0.0f);

    // If the count fell to -1, the TurnDown below would only bring it back to 0 and the music
    // would stay loud under an open popup.
    music->TurnUp();
    EXPECT_EQ(music->BackgroundsCount(), 0) << "an unmatched TurnUp keeps the count at 0";
    EXPECT_FLOAT_EQ(music->TargetVolume(), 1.0f);
    music->TurnDown();
    EXPECT_EQ(music->BackgroundsCount(), 1);
    EXPECT_FLOAT_EQ(music->TargetVolume(), LocationMusic::LOWERED_VOLUME);
}

TEST_F(SoundMusicTest, LoweringTheMusicLowersMaterialSoundsButNotEventSounds) {
    WriteSoundList("wood1\nfloor_built\n", {"wood1", "floor_built"}, 5);
    SoundEffects* sound = scene.CreateObject("Sound")->AddComponent<SoundEffects>(&device);
    MakeMusic();
    music->TurnDown();
    RunSeconds(0.5);
    sound->PlayClipForMaterial("wood", 1.0f, glm::vec3(0));
    sound->PlayFloorBuilt();
    std::vector<engine::AudioSource*> pool = sound->Pool();
    ASSERT_EQ(pool.size(), 2u);
    // A level of -12 dB is a factor of 10^(-12/20), about 0.2512. The landing was started first,
    // so it is at index 0 and the event at index 1.
    EXPECT_NEAR(static_cast<engine::NullAudioSource*>(pool[0])->Gain(), 0.2512f, 1e-3f) << "-12 dB";
    EXPECT_FLOAT_EQ(static_cast<engine::NullAudioSource*>(pool[1])->Gain(), 1.0f);
}

TEST_F(SoundMusicTest, MusicOffMutesTheLayersWhileTheirFadesGoOn) {
    MakeMusic();
    music->SetMusic(false);
    // Layers that are not playing are muted as well, so the rush layer is silent when it starts
    // below.
    for (engine::AudioSource* layer : {&music->Quiet(), &music->Rush(), &music->Tap()}) EXPECT_TRUE(layer->Mute());
    music->SpeedOn();
    music->HoldOn();
    music->TurnDown();
    RunSeconds(1.5);
    EXPECT_TRUE(music->Rush().IsPlaying());
    EXPECT_TRUE(music->Quiet().IsPaused());
    EXPECT_EQ(static_cast<engine::NullAudioSource&>(music->Rush()).Gain(), 0.0f);
    EXPECT_NEAR(MixerDb(), -12.0f, 1e-4f);

    music->SetMusic(true);
    for (engine::AudioSource* layer : {&music->Quiet(), &music->Rush(), &music->Tap()}) EXPECT_FALSE(layer->Mute());
    // The rush volume has reached 1.0, but the mixer is still lowered, so the gain is near 0.2512
    // and not 1.
    EXPECT_GT(static_cast<engine::NullAudioSource&>(music->Rush()).Gain(), 0.2f) << "back in its current state";
}

TEST_F(SoundMusicTest, ALocationTrackRestartsTheQuietLayer) {
    MakeMusic();
    RunSeconds(3);
    music->TurnLocationMusic(3);
    EXPECT_EQ(music->Quiet().Clip()->Name(), "Music/moon");
    EXPECT_TRUE(music->Quiet().IsPlaying());
    // Exactly zero, because no frame has run since the track changed.
    EXPECT_DOUBLE_EQ(music->Quiet().Time(), 0.0);
    RunSeconds(1);
    music->TurnLocationMusic(1);
    EXPECT_EQ(music->Quiet().Clip()->Name(), "Music/earth_high");
    EXPECT_DOUBLE_EQ(music->Quiet().Time(), 0.0);

    // Valid indices run from 0 to 3, so these are the nearest bad ones on either side.
    for (int index : {-1, 4}) {
        try {
            music->TurnLocationMusic(index);
            FAIL() << "track " << index << " was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("track " + std::to_string(index)), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(music->Quiet().Clip()->Name(), "Music/earth_high") << "a bad index changes nothing";
}

}  // namespace
}  // namespace game
