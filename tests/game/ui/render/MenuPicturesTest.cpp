// The build menu and the upgrade menu as the GL backend draws them over the sky, on the narrowest
// screen and on a tall one, in English and in Russian (the longest texts), from the real game data:
// the floor types of the real balance, the floor pictures rendered from their own layouts and the
// preview blocks of the real tiers. Compared with reviewed references.
#include <memory>
#include <ostream>
#include <string>

#include "app/SceneLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiCamera.h"
#include "game/core/TypeFloor.h"
#include "game/foundation/ResourcesController.h"
#include "game/ui/FloorPreviews.h"
#include "game/ui/InterfaceSprites.h"
#include "tests/game/ui/MenuFixture.h"
#include "tests/support/ReferencePicture.h"

namespace game {
namespace {

struct Screen {
    int width, height;
};

class MenuPicturesTest : public MenuFixture {
protected:
    // A hidden window of the screen's size, the sky behind the interface, the real game data and
    // balance, the player's language, and a game a while in: three types open, the fourth next.
    void Use(Screen screen, Localization::Lang lang, const char* table) {
        size = screen;
        window = engine::Window::Create(testing_support::PictureWindow("menu pictures", screen.width, screen.height));
        renderer = engine::CreateGlRenderer(*window);
        engine::Camera::SetScreenSize(screen.width, screen.height);

        app::SceneLook::AddSunAndSettings(scene);
        engine::Camera* sky = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        sky->backgroundColor = {0.48f, 0.74f, 0.96f, 1};
        sky->cullingMask = ~engine::LayerTable::Main().Mask({"UI", "Blocks"});
        engine::UiCamera::Create(scene);
        app.SetRenderHook([this] {
            engine::Canvas::RebuildAll(scene, size.width, size.height);
            engine::SceneRenderer().Render(scene, *renderer, size.width, size.height);
        });
        LoadGameData();
        // The tabs' and rows' floor icons, as the game loads them at its start.
        InterfaceSprites::Load();
        // After the game data, which sets up the localization in the system's language.
        localization.LoadTable(lang, engine::Resources::LoadJson(std::string("Localizations/") + table));

        levels->ReadArrays(engine::Resources::LoadText("cost_and_profit"));
        levels->FillTypeFloors();
        for (int i = 0; i < 3; ++i) Type(i).Open();
        for (int step = 0; step < 4; ++step) Type(1).Pump();
        levels->levelsCount = 24;
        levels->levelsMultiplier = LevelsController::GetMultiplier(24);
        levels->resources = {900, 140, 35};
        levels->UpdateAll();
        SetPoints(Type(1).price * 1.5);
    }

    void LoadGameData() {
        engine::GameObject* data = scene.CreateObject("Resources");
        data->SetActive(false);
        resources = data->AddComponent<ResourcesController>();
        resources->localization = &localization;
        data->SetActive(true);
        std::shared_ptr<engine::Texture> atlas = app::SceneLook::LoadAtlas();
        previews = scene.CreateObject("Previews")->AddComponent<FloorPreviews>();
        previews->main = app::SceneLook::BlockMaterial(atlas);
        previews->custom = previews->main->Copy();
        previews->custom->SetRenderQueue(engine::RenderQueue::CUSTOM_BLOCKS);
        previews->translucent = app::SceneLook::TranslucentMaterial(atlas);
        blockMaterial = previews->main;
        Frames(2);  // the previews draw in the first frame and are put away in the second
    }

    engine::Image Picture() {
        Frames(30);  // the panels settle
        return renderer->CaptureFrame();
    }
    std::string Name(const char* menu, const char* language) const {
        return std::string(menu) + "_" + language + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
    }

    ~MenuPicturesTest() override {
        app.SetRenderHook({});
        Controller::resources = nullptr;
        InterfaceSprites::Clear();
    }

    Screen size{};
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;
    ResourcesController* resources = nullptr;
    FloorPreviews* previews = nullptr;
    std::shared_ptr<engine::Material> blockMaterial;
};

struct Case {
    Screen screen;
    Localization::Lang lang;
    const char* table;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.table << " at " << c.screen.width << "x" << c.screen.height; }

const Case CASES[] = {{{540, 960}, Localization::Lang::ENGLISH, "english"},
                      {{1080, 2340}, Localization::Lang::ENGLISH, "english"},
                      {{540, 960}, Localization::Lang::RUSSIAN, "russian"},
                      {{1080, 2340}, Localization::Lang::RUSSIAN, "russian"}};

class BuildMenuPictures : public MenuPicturesTest, public ::testing::WithParamInterface<Case> {};
class UpgradesMenuPictures : public MenuPicturesTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BuildMenuPictures, TheBuildMenuShowsEveryTypeWithItsRenderedFloor) {
    Use(GetParam().screen, GetParam().lang, GetParam().table);
    MakeBuildMenu().previews = previews;
    ASSERT_TRUE(previews->IsRendered());
    ASSERT_NE(previews->Picture(0), nullptr);
    OpenBuildMenu();
    testing_support::ExpectMatchesReference(Picture(), "game/ui/render/reference", Name("build_menu", GetParam().table));
}

TEST_P(UpgradesMenuPictures, TheUpgradeMenuShowsATypeWithItsTwoTurningBlocks) {
    Use(GetParam().screen, GetParam().lang, GetParam().table);
    FloorTypeUpgrades& menu = MakeUpgrades();
    menu.UpdateBlocksMaterials(blockMaterial);
    menu.Show(&Type(1));
    testing_support::ExpectMatchesReference(Picture(), "game/ui/render/reference", Name("upgrades_menu", GetParam().table));
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return std::string(info.param.table) + "_" + std::to_string(info.param.screen.width) + "x" +
           std::to_string(info.param.screen.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, BuildMenuPictures, ::testing::ValuesIn(CASES), CaseName);
INSTANTIATE_TEST_SUITE_P(Screens, UpgradesMenuPictures, ::testing::ValuesIn(CASES), CaseName);

}  // namespace
}  // namespace game
