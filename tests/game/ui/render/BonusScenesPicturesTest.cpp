// The bonus scenes on the overlay as the GL backend draws them on the narrowest screen, each at its
// key moment, played as `--bonus` plays them over a game past its tutorial, staged with the
// test clock: the caged cat's card, the golden chest's coins in flight, the end portal with eleven
// eyes, the drone's offer, a new character on its turntable and the teacher's offer of the
// four-times speed. Compared with reviewed references.
#include <string>

#include "app/BonusDemo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/bonuses/Drone.h"
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/ui/TutorialController.h"
#include "tests/game/ui/render/HudPictureFixture.h"
#include "tests/support/SaveFixture.h"

namespace {

class BonusScenePictures : public testing_support::HudPictureFixture {
protected:
    // A player's game past its tutorial, twelve floors up, as the device keeps it.
    void SetUp() override {
        ASSERT_TRUE(tests::EncodeSave(std::string(BS_TEST_DIR) + "/scenario/scripts/odd_floor_save.json",
                                      dataFolder.Path() / "saving"));
        HudPictureFixture::SetUp();
        Frames(2);
        draw = false;
        Seconds(1.0);
    }
    // What `--bonus name` plays, started now: a scene on the overlay, or (`boosts`) the drone.
    void Play(const std::string& name, bool scene = true) {
        this->scene->CreateObject("BonusDemo")->AddComponent<app::BonusDemo>()->scene = name;
        Seconds(app::BonusDemo::DELAY + 0.1);
        ASSERT_EQ(game::Controller::tutorial->IsBusy(), scene) << name;
    }
    // The offer's button whose label holds `label`, waited for up to `seconds`.
    engine::Button* OfferButton(const std::string& label, double seconds = 5) {
        for (int i = 0; i <= seconds / FRAME; ++i) {
            for (engine::Button* button :
                 game::Controller::tutorial->container->GetGameObject().GetComponentsInChildren<engine::Button>()) {
                const engine::Text* text = button->GetGameObject().GetComponentInChildren<engine::Text>();
                if (button->interactable && text && text->GetText().find(label) != std::string::npos) return button;
            }
            Frames(1);
        }
        ADD_FAILURE() << "no button '" << label << "'";
        return nullptr;
    }
    void TapTheScreen() {
        engine::Input::PointerDown(0, MiddleOfTheWorld());
        Frames(1);
        engine::Input::PointerUp(0, MiddleOfTheWorld());
        Frames(1);
    }
    const game::Localization& Words() const { return *game::Controller::localization; }
};

TEST_P(BonusScenePictures, TheCagedCatsCard) {
    Play("cat");
    ASSERT_NE(OfferButton(Words().OPEN), nullptr);
    Seconds(0.5);
    Expect("bonus_cat_card");
}

TEST_P(BonusScenePictures, TheGoldenChestsCoinsInFlight) {
    Play("chest");
    engine::Button* open = OfferButton(Words().OPEN);
    ASSERT_NE(open, nullptr);
    Tap(open->GetGameObject());
    Seconds(1.6);
    Expect("bonus_chest_coins");
}

TEST_P(BonusScenePictures, TheEndPortalWithElevenEyes) {
    Play("portal");
    Seconds(2.0);  // the camera's flight over the ring
    for (int eye = 0; eye < 11; ++eye) {
        TapTheScreen();
        Seconds(0.4);
    }
    ASSERT_NE(OfferButton(Words()["get_last"]), nullptr);
    Seconds(0.5);
    Expect("bonus_portal_eleven_eyes");
}

TEST_P(BonusScenePictures, TheDronesOffer) {
    Play("boosts", false);
    game::LevelsController& levels = Levels();
    ASSERT_NE(levels.drone, nullptr);
    Seconds(3.0);  // flown in
    game::Controller::tutorial->ShowDrone(&levels.drone->GetGameObject(), [] {}, [] {}, "25K", false);
    ASSERT_NE(OfferButton(Words()["yeah"]), nullptr);
    Seconds(0.5);
    Expect("bonus_drone_offer");
}

TEST_P(BonusScenePictures, ANewCharacterOnItsTurntable) {
    Play("character");
    Seconds(2.5);
    Expect("bonus_new_character");
}

TEST_P(BonusScenePictures, TheTeachersOfferOfTheFourTimesSpeed) {
    Play("speed");
    ASSERT_NE(OfferButton(Words().NO_THANKS), nullptr);
    Seconds(0.5);
    Expect("bonus_speed_offer");
}

INSTANTIATE_TEST_SUITE_P(Narrow, BonusScenePictures, ::testing::Values(testing_support::HUD_SCREENS_ENGLISH[0]),
                         testing_support::HudShotName);

}  // namespace
