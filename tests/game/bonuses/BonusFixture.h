/*
 * Sets up a complete bonus scene environment for tests, with scripted rewarded videos in place of
 * real ones. The constructor registers the fakes, builds the camera, level controller and block
 * world, then fills in the overlay and activates it last. Tests drive a scene by running frames,
 * pressing buttons found by their label and ending the pending video, whose callback carries the
 * answer back to the scene. The destructor clears the global pointers so that nothing outlives the
 * fixture's objects.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LayerTable.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/bonuses/CakeBonus.h"
#include "game/bonuses/CatBonus.h"
#include "game/bonuses/ChestBonus.h"
#include "game/bonuses/DroneBonus.h"
#include "game/bonuses/DuckgirlBonus.h"
#include "game/bonuses/EndPortalBonus.h"
#include "game/bonuses/HoldManagerBonus.h"
#include "game/bonuses/NewCharacterBonus.h"
#include "game/bonuses/SpeedBonus.h"
#include "game/construction/MeshController.h"
#include "game/core/LevelsController.h"
#include "game/foundation/CharacterInfo.h"
#include "game/scene/CameraForwardSmooth.h"
#include "game/services/Ad.h"
#include "game/ui/TutorialController.h"
#include "tests/game/ui/OverlayFixture.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeSkins.h"

namespace game {

// Rewarded videos the test plays to their end or closes early, one request at a time.
class ScriptedAds : public AdPlayer {
public:
    std::vector<AdPlacement> requests;
    // Holds the callback of the video on screen and is empty when there is none; a second request
    // before Finish replaces the first.
    Shown pending;
    bool HasRewardedVideo() override { return true; }
    // The two unnamed callbacks are dropped, so a scene here hears back only through the first
    // one, when the test calls Finish.
    void RequestReward(AdPlacement placement, Shown done, std::function<void()>, std::function<void()>) override {
        requests.push_back(placement);
        pending = std::move(done);
    }
    void RequestInterstitial(AdPlacement) override {}
    void DropPendingRequest() override {}
    bool IsShowing() const override { return static_cast<bool>(pending); }
    // The video on screen ends: watched to its end, or closed before.
    void Finish(bool watched) {
        Shown done = std::move(pending);
        // Cleared before the call, because a moved-from callback need not be empty and because the
        // callback may request another video, whose own callback must not be wiped afterwards.
        // Without a pending video Finish does nothing.
        pending = nullptr;
        if (done) done(watched);
    }
};

// The overlay with every part the bonus scenes borrow, a main camera, a level controller over a
// bare block world, recording skins, analytics and ads, on a 1125 x 2000 screen.
class BonusFixture : public OverlayFixture {
protected:
    BonusFixture() {
        Controller::skins = &skins;
        Ad::SetPlayer(&ads);
        engine::GameObject* mainObject = scene.CreateObject("MainCamera");
        mainObject->SetTag("MainCamera");
        mainCamera = mainObject->AddComponent<engine::Camera>();
        mainCamera->fieldOfView = 35;
        mainObject->GetTransform().SetPosition({10, 40, -30});
        mainObject->GetTransform().SetEulerAngles({51, 0, 0});
        CameraForwardSmooth::main = mainCamera;

        levels = scene.CreateObject("Levels")->AddComponent<LevelsController>();
        engine::GameObject* world = scene.CreateObject("World");
        // The component is added while its object is inactive, so activation happens in one step
        // once it is in place.
        world->SetActive(false);
        mesh = world->AddComponent<MeshController>();
        world->SetActive(true);

        // Has to come first: the lines below hang their parts on the overlay, its foreground and
        // its object.
        BuildOverlay();
        overlay->canvas = canvasObject;
        overlay->camera->orthographic = true;
        overlay->goldenBack = Image("Glow", overlay->foreground, false);
        overlay->rays = Image("Rays", overlay->foreground, false);
        overlay->ribbon = Image("Ribbon", overlay->foreground, false);
        overlay->ribbonText = Label("RibbonText", {0, 0}, {800, 100}, overlay->foreground);
        overlay->coinText = Label("CoinText", {0, 0}, {800, 100}, overlay->foreground);
        overlay->topText = Label("TopText", {0, 0}, {800, 100}, overlay->foreground);
        overlay->flash = Image("Flash", overlay->foreground, false);
        overlay->newCharacterText = Label("CardTitle", {0, 0}, {800, 100}, overlay->foreground);
        overlay->characterNameText = Label("CardName", {0, 0}, {800, 100}, overlay->foreground);
        overlay->characterRank = Image("CardRank", overlay->foreground, false);
        overlay->characterLevel = Label("CardLevel", {0, 0}, {800, 100}, overlay->foreground);
        overlay->characterBoost = Label("CardBoost", {0, 0}, {800, 100}, overlay->foreground);
        overlay->characterDescription = Label("CardText", {0, 0}, {800, 200}, overlay->foreground);
        overlay->watchButtonTemplate = ButtonTemplate("WatchButton", true);
        overlay->declineButtonTemplate = ButtonTemplate("DeclineButton", false);
        overlay->catBonus = overlayObject->AddComponent<CatBonus>();
        overlay->chestBonus = overlayObject->AddComponent<ChestBonus>();
        overlay->duckgirlBonus = overlayObject->AddComponent<DuckgirlBonus>();
        overlay->endPortalBonus = overlayObject->AddComponent<EndPortalBonus>();
        overlay->droneBonus = overlayObject->AddComponent<DroneBonus>();
        overlay->cakeBonus = overlayObject->AddComponent<CakeBonus>();
        // The picture belongs to the cake scene and not to the overlay, so it can be set only once
        // that component exists.
        overlay->cakeBonus->cake = Image("Cake", overlay->foreground, false);
        overlay->newCharacterBonus = overlayObject->AddComponent<NewCharacterBonus>();
        overlay->speedBonus = overlayObject->AddComponent<SpeedBonus>();
        overlay->holdManagerBonus = overlayObject->AddComponent<HoldManagerBonus>();
        // Comes last, so that the scenes and every part they borrow are wired before the overlay
        // becomes active.
        ActivateOverlay();
    }
    // Runs before the base fixture's destructor. The skins and ads are members of this class and
    // die right after this body, so the global pointers to them are reset here, along with those
    // to the block world and the camera.
    ~BonusFixture() override {
        Ad::SetPlayer(nullptr);
        Controller::skins = nullptr;
        Controller::mesh = nullptr;
        CameraForwardSmooth::main = nullptr;
    }

    // The offer buttons: the watch button's label is a child, the decline button is its own label.
    engine::GameObject* ButtonTemplate(const std::string& name, bool labelChild) {
        engine::GameObject* root = scene.CreateTemplate(name);
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 120});
        root->AddComponent<engine::Button>();
        engine::GameObject* labelled = root;
        if (labelChild) {
            labelled = scene.CreateObject("Label", root);
            labelled->AddComponent<engine::RectTransform>();
        }
        labelled->AddComponent<engine::Text>();
        // The text is the only graphic on this button, so it has to take the pointer itself.
        if (!labelChild) root->GetComponent<engine::Text>()->raycastTarget = true;
        return root;
    }

    // The offer's button whose label holds the text, or null while none is shown.
    engine::Button* OfferButton(const std::string& label) {
        for (engine::Button* button : overlay->container->GetGameObject().GetComponentsInChildren<engine::Button>()) {
            // The search has to cover the button's own object as well as its children, since the
            // decline button carries its text on its root.
            const engine::Text* text = button->GetGameObject().GetComponentInChildren<engine::Text>();
            // The label may be just a part of the text, so a short one can match several buttons
            // and the first found wins. A button that is not interactable counts as not offered,
            // which keeps Press waiting until it can be used.
            if (text && text->GetText().find(label) != std::string::npos && button->interactable) return button;
        }
        return nullptr;
    }
    // Presses a button as soon as it is offered (waiting up to 8 s for it).
    void Press(const std::string& label) {
        // The wait is counted in frames: 512 of them make 8 s at 64 frames a second.
        for (int i = 0; i < 512 && !OfferButton(label); ++i) Frames(1);
        engine::Button* button = OfferButton(label);
        ASSERT_NE(button, nullptr) << "no button labelled '" << label << "'";
        // Invokes the click handler directly, so neither the button's position nor anything
        // covering it is tested.
        button->onClick.Invoke();
    }
    // The player's answer to a video offer: the watch button, or (after its 2 s) the decline one.
    enum class Answer { WATCHED, DECLINED, CLOSED_EARLY_THEN_DECLINED };
    void AnswerOffer(Answer answer, const std::string& watchLabel, const std::string& declineLabel) {
        if (answer == Answer::DECLINED) {
            // Slightly more than the 2 s after which the decline button appears. No video is
            // requested on this path.
            Seconds(2.1);
            Press(declineLabel);
            return;
        }
        Press(watchLabel);
        if (answer == Answer::WATCHED) {
            // Ends the video in the same step as the press, so the press itself must already have
            // made the request; otherwise there would be no callback to run.
            ads.Finish(true);
            return;
        }
        // The early close reports false, after which the offer must still stand: the watch button
        // is looked for again before the decline button is pressed.
        ads.Finish(false);
        Seconds(2.1);
        ASSERT_NE(OfferButton(watchLabel), nullptr) << "a video closed early leaves the offer open";
        Press(declineLabel);
    }

    // Each call makes a separate record, so two calls with the same name share no state. The shown
    // name differs from the key, as in "snow_cat shown" for "snow_cat", which lets a test tell
    // which of them reached a label.
    std::shared_ptr<CharacterInfo> Info(const std::string& name, int rank = 1) {
        auto info = std::make_shared<CharacterInfo>();
        info->name = name;
        info->displayedName = name + " shown";
        info->description = name + " does things";
        info->floor = -1;
        info->bonus = CharacterBoost::MONEY_BOOST;
        info->rank = rank;
        return info;
    }
    bool DimmerOn() const { return overlay->container->GetGameObject().ActiveSelf(); }
    // The events sent under a name, as "name: value, value".
    std::vector<std::string> Events(const std::string& name) const {
        // The colon ends the name, so asking for "cat" does not also return events named
        // "cat_open".
        return analytics.EventsStartingWith(name + ":");
    }

    FakeSkins skins;
    FakeAnalytics analytics;
    ScriptedAds ads;
    // These three point to components created through the scene; the fixture never deletes them.
    engine::Camera* mainCamera = nullptr;
    LevelsController* levels = nullptr;
    MeshController* mesh = nullptr;
};

}  // namespace game
