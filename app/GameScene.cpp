#include "app/GameScene.h"

#include "app/Autoplay.h"
#include "app/BonusDemo.h"
#include "app/BonusScenes.h"
#include "app/DroneScene.h"
#include "app/DesktopShortcuts.h"
#include "app/InterfaceScene.h"
#include "app/WorldScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "game/construction/MeshController.h"
#include "game/core/Landmark.h"
#include "game/core/GameController.h"
#include "game/core/LevelsController.h"
#include "game/core/Milestones.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Extensions.h"
#include "game/foundation/Localization.h"
#include "game/foundation/ResourcesController.h"
#include "game/scene/LocationMusic.h"
#include "game/scene/SkinsController.h"
#include "game/scene/SoundEffects.h"
#include "engine/core/Preferences.h"
#include "game/services/Ad.h"
#include "game/services/DesktopAdSdk.h"
#include "game/services/NotificationController.h"
#include "game/ui/UIController.h"
#include "game/services/ServerTimeClient.h"

namespace app {
namespace {

void BuildData(engine::Scene& scene) {
    engine::Platform* platform = engine::Platform::Current();
    game::Localization::systemLanguage = [platform] {
        return platform ? platform->SystemLanguage() : std::string();
    };
    // The settings' links (the policy page, the community, the support mail) open in the system's
    // browser or mail program.
    game::Extensions::openUrl = [platform](const std::string& url) { return platform && platform->OpenUrl(url); };
    game::Localization::onTableRead = [](const game::Localization& words) {
        game::Milestones::Name(words);
        game::Landmark::Name(words);
    };
    // Built switched off so that loading runs here, where a data fault can stop the start-up with
    // its message, rather than in a creation hook that could only log it.
    engine::GameObject* data = scene.CreateObject("Resources");
    data->SetActive(false);
    data->AddComponent<game::Localization>();
    auto* resources = data->AddComponent<game::ResourcesController>();
    resources->oddFloors = game::ResourcesController::ReadOddFloors();
    resources->Load();
    data->SetActive(true);
}

// Keeps the time server's client as long as the level controller that asks it.
class TimeServer : public engine::Component {
public:
    explicit TimeServer(const CommandLine& commandLine) : client(commandLine.timeServer, commandLine.serverCa) {}
    game::ServerTimeClient client;
};

// The level controller's set-up runs here, so a fault in the cost table stops the start-up with
// its message; the location itself is opened by the game controller when the scene starts.
game::LevelsController& BuildLevels(engine::Scene& scene, const CommandLine& commandLine) {
    engine::GameObject* object = scene.CreateObject("Levels");
    auto* levels = object->AddComponent<game::LevelsController>();
    levels->Init();
    if (!commandLine.timeServer.empty()) levels->timeSource = &object->AddComponent<TimeServer>(commandLine)->client;
    return *levels;
}

void BuildSound(engine::Scene& scene) {
    engine::GameObject* sound = scene.CreateObject("Sound");
    sound->AddComponent<game::SoundEffects>();
    sound->AddComponent<game::LocationMusic>()->LoadDefaultClips();
}

// The scene's one Ad over the desktop's ad service, whose videos play on a screen of their own over
// the interface. The consent question goes through the heads-up display; its answer is kept in the
// device preferences.
void BuildAds(engine::Scene& scene) {
    game::AdVideo* screen = InterfaceScene::BuildAdScreen(scene);
    engine::GameObject* object = scene.CreateObject("Ads");
    object->SetActive(false);
    // The Ad first: it lets go of the service when it goes, so the service must outlive it.
    auto* ad = object->AddComponent<game::Ad>();
    auto* sdk = object->AddComponent<game::DesktopAdSdk>();
    sdk->video = screen;
    ad->sdk = sdk;
    ad->preferences = &engine::Preferences::Device();
    ad->showConsentPopup = [](std::function<void(bool)> accepted) {
        if (game::Controller::ui) game::Controller::ui->ShowConsentPopup(std::move(accepted));
    };
    object->SetActive(true);
}

}  // namespace

void GameScene::Build(engine::Scene& scene, const CommandLine& commandLine) {
    BuildData(scene);
    BuildSound(scene);
    const game::InterfaceHits& ui = InterfaceScene::Build(scene);
    BuildAds(scene);
    scene.CreateObject("Notifications")->AddComponent<game::NotificationController>();
    game::LevelsController& levels = BuildLevels(scene, commandLine);
    WorldScene::Build(scene, levels, ui);
    BonusScenes::Build(scene, levels);
    DroneScene::Build(scene, levels);
    if (commandLine.blocksPerClick) game::Controller::mesh->SetBlockPerClickPermanent(*commandLine.blocksPerClick);
    engine::GameObject* player = scene.CreateObject("Player");
    player->AddComponent<DesktopShortcuts>();
    if (commandLine.autoplay) player->AddComponent<Autoplay>();
    if (!commandLine.bonus.empty()) player->AddComponent<BonusDemo>()->scene = commandLine.bonus;
    // Made last, so that when the scene starts every other object has started (the block world's
    // pools are filled) before the save is loaded and its location opened.
    scene.CreateObject("Game")->AddComponent<game::GameController>();
}

}  // namespace app
