// The timed boosts and the tap challenge's end as the GL backend draws them over the game on the
// narrowest screen, in English and in Russian (the longest texts): the side buttons of the
// four-times speed and the hold manager counting down with the double income's button and the
// double speed's label, the double income's popup with its stock, and a won challenge's popup with
// its character's card. Compared with reviewed references.
#include "game/core/LevelsController.h"
#include "game/foundation/Controller.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/DoubleMoneyPopup.h"
#include "game/ui/HeadsUpDisplay.h"
#include "game/ui/TapChallengePopup.h"
#include "game/ui/TutorialController.h"
#include "tests/game/ui/render/HudPictureFixture.h"

namespace {

class BoostPictures : public testing_support::HudPictureFixture {};

TEST_P(BoostPictures, TheBoostsCountingDownAndTheirPopups) {
    Frames(2);
    draw = false;
    // A player past the tutorial: its teacher stands over none of these, and nothing pauses the boosts.
    game::Controller::tutorial->GetGameObject().SetActive(false);
    game::LevelsController& levels = Levels();
    levels.speedFeature.Enable();
    Hud().ShowHoldManagerButton();
    levels.doubleMoneyFeature.AppendTime(true);
    levels.doubleSpeedFeature.AppendTime(3725);
    Seconds(2.5);
    Expect("boosts_counting");

    Hud().ShowDoubleMoneyPopup();
    Seconds(1.0);
    ASSERT_TRUE(Hud().DoubleMoney().IsShown());
    Expect("double_money_popup");
    Hud().HideDoubleMoneyPopup();
    Seconds(1.0);

    const auto& prizes = game::Controller::resources->tapCharacters;
    ASSERT_FALSE(prizes.empty()) << "the game data's tap challenge characters";
    Hud().ShowTapChallengeEndPopup(true, 12500, prizes.front(), 0, [](glm::vec2) {}, [](glm::vec2) {});
    Seconds(1.6);
    ASSERT_TRUE(Hud().TapChallenge().IsShown());
    Expect("tap_challenge_won");
}

const testing_support::HudShot NARROW_SCREENS[] = {testing_support::HUD_SCREENS_ENGLISH[0],
                                                   testing_support::HUD_SCREENS_RUSSIAN[0]};

INSTANTIATE_TEST_SUITE_P(Screens, BoostPictures, ::testing::ValuesIn(NARROW_SCREENS), testing_support::HudShotName);

}  // namespace
