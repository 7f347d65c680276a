// The player gains a character (a tap challenge's prize, a bonus scene's) while a character place
// carrying one of the player's own characters is still dropping in.
#include <memory>
#include <string>

#include "game/construction/MeshController.h"
#include "game/scene/Npc.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/LevelsRelay.h"

namespace {

using CharacterGainScenario = tests::HeadlessGame;

constexpr int MINUTES = 30 * 60;

std::shared_ptr<const game::CharacterInfo> Banker(const std::string& name) {
    auto info = std::make_shared<game::CharacterInfo>();
    info->name = name;
    info->floor = -1;  // takes a place on every floor
    info->bonus = game::CharacterBoost::MONEY_BOOST;
    return info;
}

// Notes which of the player's characters touched down.
class Landings : public game::LevelsRelay {
public:
    using LevelsRelay::LevelsRelay;
    void FalledCharacter(const game::Character& character, const glm::vec3& position) override {
        landed = &character;
        landedName = character.info ? character.info->name : "";
        levels.FalledCharacter(character, position);
    }
    const game::Character* landed = nullptr;
    std::string landedName;
};

TEST_F(CharacterGainScenario, ACharacterInTheAirLandsAsTheRecordItWasGivenAfterTheListGrew) {
    game::LevelsController& levels = Levels();
    Landings landings(levels);
    game::MeshController& world = *game::Controller::mesh;
    world.levels = &landings;
    world.SetBlockPerClickPermanent(8);
    levels.UpgradeCharacter(Banker("first"));
    levels.ClickAddToQueue(&levels.Type(0), nullptr, game::AddToQueueSource::FAST);

    // As soon as the first character's place is in the air, the player gains a second character.
    bool gained = RunUntil(
        [&] {
            for (game::Npc* npc : scene->FindObjectsOfType<game::Npc>()) {
                if (npc->GetCharacter()) {
                    levels.UpgradeCharacter(Banker("second"));
                    return true;
                }
            }
            return false;
        },
        10 * MINUTES);
    ASSERT_TRUE(gained) << "no character place of the player's own dropped in";
    ASSERT_EQ(landings.landed, nullptr) << "gained before the place touched down";

    ASSERT_TRUE(RunUntil([&] { return landings.landed != nullptr; }, MINUTES));
    ASSERT_EQ(levels.characters.size(), 2u);
    EXPECT_EQ(landings.landed, &levels.characters[0]) << "the place points at the player's record";
    EXPECT_EQ(landings.landedName, "first");
}

}  // namespace
