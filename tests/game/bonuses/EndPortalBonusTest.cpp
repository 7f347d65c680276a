/*
 * Plays the end portal scene from the landing of its frames to the return of the camera. A test
 * pauses the building, hands the frame objects to the level controller's ShowBonus, waits until
 * the camera hangs overhead, taps eyes in until one is left and then answers the offer for that
 * one. What happened is read back from the scene and the controllers: root objects named Eye, the
 * level of the owned character, the camera pose, the pause flag. A last test checks the angle
 * calculation alone, without a scene.
 */
#include "engine/core/ObjectRef.h"
#include "game/foundation/BlockInfo.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/Bounce.h"
#include "tests/game/bonuses/BonusFixture.h"
#include "tests/game/core/TestCostTable.h"

namespace game {
namespace {

// The end portal: an eye a tap, the last one for a video, the portal opened and its character
// taken, the camera flown back in every case.
class EndPortalBonusTest : public BonusFixture {
protected:
    EndPortalBonusTest() {
        // This static pointer leads into the fixture itself, so the destructor has to clear it, or
        // it would dangle once the test is over.
        Controller::resources = &data;
        levels->ReadArrays(game::testing::TestCostTable());
        levels->FillTypeFloors();
        orbit = mainCamera->GetGameObject().AddComponent<CameraForwardSmooth>();
        orbit->manual = false;
        orbit->SetEnabled(false);  // it would steer the camera again once the scene lets go
        portal = overlay->endPortalBonus;
        // Eyes() finds the placed copies by this name, so the two have to agree.
        engine::GameObject* eye = scene.CreateTemplate("Eye");
        eye->AddComponent<engine::MeshRenderer>();
        eye->AddComponent<Bounce>();
        portal->eyePrefab = eye;
        portal->voidPrefab = scene.CreateTemplate("Void");
        engine::GameObject* figure = scene.CreateTemplate("Figure");
        scene.CreateObject("Body", figure)->AddComponent<engine::MeshRenderer>();
        portal->npcPrefab = figure;
        // The reward of the opened portal. Level() looks for the same name, so a different
        // character here needs a change in the tests as well.
        levels->lastBonusFloorCharacter = Info("astronaut");
    }
    ~EndPortalBonusTest() override { Controller::resources = nullptr; }

    // A ring of frames on the floor at height 5, as they landed.
    std::vector<engine::GameObject*> Frames(int count) {
        std::vector<engine::GameObject*> frames;
        // Frame i stands at x 8 + i % 4 and z 8 + i / 4. Twelve frames fill a patch of 4 by 3;
        // with five, the last one starts the second row at (8, 5, 9).
        for (int i = 0; i < count; ++i) {
            engine::GameObject* frame = scene.CreateObject("end_portal_frame");
            frame->GetTransform().SetPosition({8.0f + float(i % 4), 5.0f, 8.0f + float(i / 4)});
            frames.push_back(frame);
        }
        return frames;
    }
    int Eyes() const {
        int count = 0;
        // The comparison adds 1 or 0. Inactive eyes and eyes parented to another object are not
        // counted.
        for (engine::GameObject* o : scene.Roots()) count += o->Name() == "Eye" && o->ActiveSelf();
        return count;
    }
    void TapScreen(int times) {
        // The point stays the same for each tap, so the choice of the next frame does not depend
        // on where the screen is touched.
        for (int i = 0; i < times; ++i) Tap({500, 900});
    }
    bool Offered() { return OfferButton(BaseBonus::lang()["get_last"]) != nullptr; }
    int Level(const std::string& name) const {
        for (const Character& owned : levels->characters) {
            if (owned.info->name == name) return owned.level;
        }
        // A character not yet owned counts as level 0, so the first win can be checked as a step
        // from 0 to 1.
        return 0;
    }

    using BonusFixture::Frames;
    ResourcesController data;
    CameraForwardSmooth* orbit = nullptr;
    EndPortalBonus* portal = nullptr;
};

// The three answers run one after another in a single scene. The astronaut, the frames and the
// analytics events of earlier cases therefore remain, and the checks compare with values taken at
// the start of the case or with running totals.
TEST_F(EndPortalBonusTest, EyesGoInOneATapAndTheLastIsBoughtOrTheCameraFliesBackWithoutIt) {
    struct Case {
        Answer answer;
        bool opened;
    } cases[] = {{Answer::WATCHED, true}, {Answer::DECLINED, false}, {Answer::CLOSED_EARLY_THEN_DECLINED, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // A copy of the root list is walked, so destroying an eye cannot disturb the loop. Without
        // this cleanup Eyes() would also count the eyes that the previous case left in their
        // frames.
        const std::vector<engine::GameObject*> roots = scene.Roots();
        for (engine::GameObject* o : roots) {
            if (o->Name() == "Eye") scene.Destroy(o);
        }
        const int levelBefore = Level("astronaut");
        const glm::vec3 position = mainCamera->GetTransform().Position();
        const glm::quat rotation = mainCamera->GetTransform().Rotation();
        std::vector<engine::GameObject*> frames = Frames(EndPortalBonus::FRAMES);
        levels->PauseForBonus();
        BlockInfo anchor;
        anchor.parameters.d = 90;
        levels->ShowBonus(frames, anchor, *frames.back());
        EXPECT_TRUE(frames.empty()) << "the landed list starts afresh for the next floor";
        // The qualified name matters: plain Frames(2) would pick the fixture's own method and
        // create two more frame objects instead of advancing the scene.
        BonusFixture::Frames(2);
        EXPECT_TRUE(orbit->manual) << "the scene steers the main camera";
        Seconds(1.2);
        // The frames lie at height 5, so the camera height is measured from them and not from the
        // ground.
        EXPECT_NEAR(mainCamera->GetTransform().Position().y, 5.0f + EndPortalBonus::CAMERA_HEIGHT, 1e-3f);
        EXPECT_NEAR(mainCamera->GetTransform().Forward().y, -1.0f, 1e-3f) << "it looks straight down";
        EXPECT_NEAR(mainCamera->fieldOfView, EndPortalBonus::FIELD_OF_VIEW, 1e-3f);

        // Ten of twelve leaves two eyes open, one too many for the offer; the next tap leaves one
        // and brings it up.
        TapScreen(10);
        EXPECT_EQ(portal->Placed(), 10);
        EXPECT_FALSE(Offered());
        TapScreen(1);
        EXPECT_EQ(overlay->characterNameText->GetText(), BaseBonus::lang()["parts"] + " 11/12");
        EXPECT_EQ(Eyes(), 11);
        EXPECT_TRUE(Offered()) << "the eleventh eye brings the offer of the last";
        TapScreen(3);
        EXPECT_EQ(portal->Placed(), 11) << "taps wait while the last eye is offered";

        AnswerOffer(c.answer, BaseBonus::lang()["get_last"], BaseBonus::lang().NO_THANKS);
        if (c.opened) {
            BonusFixture::Frames(2);
            EXPECT_EQ(Eyes(), 12) << "the bought eye goes in at once";
            Seconds(1.0);
            EXPECT_EQ(overlay->newCharacterText->GetText(), BaseBonus::lang()["new_character"]);
            EXPECT_EQ(skins.requests.back(), std::string(EndPortalBonus::PORTAL_SKIN) + " unlit");
            Press(BaseBonus::lang()["take"]);
        }
        Seconds(2.5);
        EXPECT_EQ(Eyes(), c.opened ? 12 : 11) << "the eyes set stay in their frames";
        // Just the watched video raises the level: the astronaut goes from 0 to 1 in the first
        // case and stays at 1 in the two declined ones.
        EXPECT_EQ(Level("astronaut"), levelBefore + (c.opened ? 1 : 0));
        EXPECT_FALSE(mesh->isPaused) << "the building goes on either way";
        EXPECT_FALSE(overlay->IsBusy());
        EXPECT_FALSE(orbit->manual) << "the orbit camera steers again";
        EXPECT_LT(glm::distance(mainCamera->GetTransform().Position(), position), 1e-3f);
        // A quaternion and its negative describe the same rotation, hence the absolute value of
        // the dot product.
        EXPECT_GT(std::abs(glm::dot(mainCamera->GetTransform().Rotation(), rotation)), 0.9999f);
        EXPECT_NEAR(mainCamera->fieldOfView, 35.0f, 1e-3f);
        // Frames of earlier cases are checked again here, since the cleanup at the start of a case
        // removes only eyes.
        for (engine::GameObject* o : scene.Roots()) {
            if (o->Name() == "end_portal_frame" || o->Name() == "Eye") {
                EXPECT_EQ(o->Layer(), 0) << o->Name();
            }
        }
        // The pointer difference is the index of the case, so the expected total is 1, 2 and then
        // 3: one event per portal, whatever the answer.
        EXPECT_EQ(Events("bonus_floor").size(), static_cast<size_t>(&c - cases + 1));
    }
}

TEST_F(EndPortalBonusTest, APortalWithFewerFramesStartsWhenItsAnchorLandsAndOffersItsLastEye) {
    std::vector<engine::GameObject*> frames = Frames(5);
    levels->PauseForBonus();
    levels->ShowBonus(frames, BlockInfo{}, *frames.back());
    Seconds(1.2);
    // The total follows the number of frames handed over, not the FRAMES constant, so four taps
    // are enough to leave a single eye.
    EXPECT_EQ(portal->Total(), 5);
    TapScreen(4);
    EXPECT_TRUE(Offered()) << "the fourth eye of five brings the offer";
    AnswerOffer(Answer::WATCHED, BaseBonus::lang()["get_last"], BaseBonus::lang().NO_THANKS);
    Seconds(1.0);
    Press(BaseBonus::lang()["take"]);
    Seconds(2.5);
    EXPECT_EQ(Eyes(), 5);
    EXPECT_EQ(Level("astronaut"), 1);
    EXPECT_FALSE(mesh->isPaused);
}

TEST(EndPortalRotation, TheFloorsTurnIsMirroredHalfATurn) {
    struct Case {
        int d, xs, zs;
        float r;
    } cases[] = {{90, 0, 0, 270}, {90, 1, 1, -90}, {0, 0, 1, 0}, {180, -1, -1, 180}};
    // The angles are compared exactly and are not brought into one range: 270 and -90 are the same
    // heading but count as different results here. Wrapping the angle in PortalRotation would fail
    // this test although the portal would stand the same way.
    for (const Case& c : cases) {
        BlockType parameters;
        parameters.d = c.d;
        parameters.xs = c.xs;
        parameters.zs = c.zs;
        EXPECT_EQ(EndPortalBonus::PortalRotation(parameters), c.r) << c.d << " " << c.xs << " " << c.zs;
    }
}

}  // namespace
}  // namespace game
