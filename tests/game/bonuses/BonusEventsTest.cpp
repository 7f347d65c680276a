#include "game/bonuses/Chest.h"
#include "game/construction/MeshController.h"
#include "game/foundation/ResourcesController.h"
#include "tests/game/bonuses/BonusFixture.h"
#include "tests/game/core/TestCostTable.h"

namespace game {
namespace {

// The level controller's side of the bonus floors: it picks the scene's character, pays what the
// answer earns and resumes the building in every case.
class BonusEventsTest : public BonusFixture {
protected:
    BonusEventsTest() {
        Controller::resources = &data;
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
        cage = scene.CreateObject("cat_cage");
        scene.CreateObject("Bars", cage)->AddComponent<engine::MeshRenderer>();
        engine::GameObject* cat = scene.CreateTemplate("Cat");
        scene.CreateObject("Body", cat)->AddComponent<engine::MeshRenderer>();
        overlay->catBonus->catPrefab = cat;
        levels->PauseForBonus();  // as the bonus floor's last block left it
    }
    ~BonusEventsTest() override { Controller::resources = nullptr; }

    int Level(const std::string& name) const {
        for (const Character& owned : levels->characters) {
            if (owned.info->name == name) return owned.level;
        }
        return 0;
    }
    void AnswerCat(Answer answer) {
        for (int i = 0; i < 200 && !OfferButton(BaseBonus::lang().OPEN); ++i) Frames(1);
        AnswerOffer(answer, BaseBonus::lang().OPEN, BaseBonus::lang().NO_THANKS);
        if (answer == Answer::WATCHED) {
            Seconds(3.0);
            Press(BaseBonus::lang()["take"]);
        }
        Seconds(2.0);
    }

    ResourcesController data;
    engine::GameObject* cage = nullptr;
};

TEST_F(BonusEventsTest, TheCatOfTheFloorIsGivenOnlyWhenTakenAndBuildingGoesOnEitherWay) {
    levels->lastBonusFloorCharacter = Info("ginger_cat");
    levels->ShowBonus(*cage, "cat_cage");
    EXPECT_TRUE(mesh->isPaused) << "the building waits for the scene";
    AnswerCat(Answer::DECLINED);
    EXPECT_FALSE(mesh->isPaused);
    EXPECT_EQ(Level("ginger_cat"), 0);

    levels->PauseForBonus();
    engine::GameObject* second = scene.CreateObject("cat_cage");
    levels->ShowBonus(*second, "cat_cage");
    AnswerCat(Answer::WATCHED);
    EXPECT_FALSE(mesh->isPaused);
    EXPECT_EQ(Level("ginger_cat"), 1);
    levels->PauseForBonus();
    levels->ShowBonus(*scene.CreateObject("cat_cage"), "cat_cage");
    AnswerCat(Answer::WATCHED);
    EXPECT_EQ(Level("ginger_cat"), 2) << "a cat owned already goes up a level";
}

TEST_F(BonusEventsTest, WithNoCharacterLeftTheFloorGoesOnWithoutItsScene) {
    // No stored character and none in the game data for this floor.
    levels->ShowBonus(*cage, "cat_cage");
    EXPECT_FALSE(overlay->IsBusy());
    EXPECT_FALSE(mesh->isPaused);
    EXPECT_TRUE(cage->ActiveSelf()) << "the cage stays in the building";

    levels->PauseForBonus();
    levels->ShowBonus(*cage, "viewpoint_flag");
    EXPECT_FALSE(mesh->isPaused) << "an object without a scene never keeps the building waiting";

    mesh->Pause();  // held by something else (a popup, the view of older floors)
    levels->ShowBonus(*cage, "viewpoint_flag");
    EXPECT_TRUE(mesh->isPaused) << "a bonus resumes only the wait it began";
}

TEST_F(BonusEventsTest, TheCharacterIsTheNextOneForTheFloorWhenNoneWasStored) {
    data.bonusFloorCharacters.emplace_back(Info("snow_cat"), BonusLayout{"hell_jailed_cat", "hell_fire"});
    levels->ShowBonus(*cage, "cat_cage");
    EXPECT_TRUE(overlay->IsBusy());
    ASSERT_NE(levels->lastBonusFloorCharacter, nullptr);
    EXPECT_EQ(levels->lastBonusFloorCharacter->name, "snow_cat");
    EXPECT_EQ(levels->previousBonusCharacters.count("snow_cat"), 1u) << "handed out: not offered again";
    AnswerCat(Answer::WATCHED);
    EXPECT_EQ(Level("snow_cat"), 1);
}

// A floor prepared while the odd floor is taken is built as what was prepared; the odd floor follows.
TEST_F(BonusEventsTest, AnOddFloorTakenAfterTheNextFloorWasPreparedWaitsForTheFloorAfter) {
    levels->levels.Put(0);
    levels->levels.Put(0);
    levels->preparedCode = levels->levels.Get();  // the sequence prepared the type-0 floor
    levels->levels.AddFirst(LevelsController::ODD_FLOOR);
    levels->FirstBlockOfTheFloor();
    EXPECT_EQ(levels->current, &levels->Type(0)) << "the prepared floor is counted as the floor it is";
    EXPECT_EQ(levels->levels.ToArray(), (std::vector<int>{LevelsController::ODD_FLOOR, 0}));
    levels->FirstBlockOfTheFloor();
    EXPECT_EQ(levels->current, levels->oddFloor.get()) << "without a preparation record, the head starts";
}

// Past floor 10 the fast-build bar offers an odd floor of the game data for 90 s of game time; the
// next offer waits for four more floors and 90 s after the last one went.
TEST_F(BonusEventsTest, TheOddFloorOfferComesAndGoesByFloorsAndGameTime) {
    data.oddFloors = {OddFloor{NextFloorType::CAKE, "cake", "cake", "", ""},
                      OddFloor{NextFloorType::PIZZA, "pizza", "pizza", "", ""}};
    levels->levelsCount = 10;
    Seconds(91);
    EXPECT_FALSE(levels->IsOddShow()) << "not at floor 10";
    levels->levelsCount = 11;
    levels->TryToChangeFastBuildIcons();
    ASSERT_TRUE(levels->isOddShow);
    EXPECT_EQ(levels->lastFastBuild[0], levels->oddFloor.get()) << "the offer takes the bar's first slot";
    EXPECT_TRUE(levels->nextOddFloor.layout == "cake" || levels->nextOddFloor.layout == "pizza");
    EXPECT_EQ(levels->lastCake, 11);
    Seconds(80);
    EXPECT_TRUE(levels->IsOddShow()) << "it stays for 90 s";
    Seconds(11);
    EXPECT_FALSE(levels->IsOddShow()) << "and is withdrawn after them";
    levels->levelsCount = 14;
    Seconds(91);
    EXPECT_FALSE(levels->IsOddShow()) << "three floors after the last offer are not enough";
    levels->levelsCount = 15;
    EXPECT_TRUE(levels->IsOddShow());
    EXPECT_EQ(levels->lastCake, 15);
}

// A golden chest whose scene was declined stays in the building, and a tap on it asks for its
// scene again; the overlay's queue orders repeated scenes.
TEST_F(BonusEventsTest, AGoldenChestInTheBuildingAsksForItsSceneAtEveryTap) {
    engine::GameObject* golden = scene.CreateObject("golden_chest");
    Chest* chest = golden->AddComponent<Chest>();
    EXPECT_EQ(mesh->clickable, std::vector<engine::GameObject*>{golden}) << "it can be tapped";
    chest->OnPointerClick();
    EXPECT_TRUE(overlay->IsBusy()) << "the golden chest's scene took the overlay";
    chest->OnPointerClick();
    EXPECT_EQ(overlay->Waiting(), 1) << "a second tap's scene waits for the first";
    chest->isConsumed = true;
    chest->OnPointerClick();
    EXPECT_EQ(overlay->Waiting(), 1);
    golden->SetActive(false);
    EXPECT_TRUE(mesh->clickable.empty());
}

}  // namespace
}  // namespace game
