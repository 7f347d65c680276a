// panelsheet: draws every panel of the resource folder, as the game builds it, for looking at.
//   panelsheet RESOURCE_DIR OUT_DIR LANGUAGE...
// writes OUT_DIR/<panel>_<language>_<width>x<height>.png for a 540 x 960 screen and a 1080 x 2340
// one with a notch (insets 132 at the top and 68 at the bottom), each panel over the dimmer of a
// popup on the game's sky, so that what a player would see can be judged; texts that do not fit
// their boxes are listed on the error output.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextStyleFile.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiImage.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
    int width, height;
    const char* insets;
};

const Screen SCREENS[] = {{540, 960, "0,0,0,0"}, {1080, 2340, "132,68,0,0"}};

std::map<std::string, std::string> Texts(const std::string& language) {
    std::map<std::string, std::string> texts;
    const engine::JsonValue table = engine::Resources::LoadJson("Localizations/" + language);
    for (const auto& [key, value] : table.at("ui").items()) texts[key] = value.get<std::string>();
    return texts;
}

// One panel drawn over a sky and a popup's dimmer; returns the texts that overflow.
int DrawPanel(const std::string& panel, const std::map<std::string, std::string>& texts, const Screen& screen,
              engine::Renderer& renderer, const fs::path& out) {
    engine::Scene scene;
    engine::Application app(scene);
    engine::GameObject* eye = scene.CreateObject("Sky");
    engine::Camera* sky = eye->AddComponent<engine::Camera>();
    sky->backgroundColor = {0.56f, 0.83f, 1.0f, 1.0f};
    sky->cullingMask = 0;
    engine::UiCamera::Create(scene);
    engine::GameObject* root = scene.CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    engine::GameObject* dimmer = scene.CreateObject("Dimmer", root);
    dimmer->AddComponent<engine::RectTransform>()->Stretch();
    dimmer->AddComponent<engine::UiImage>()->color = {0, 0, 0, 0.5f};
    engine::PanelContext context;
    context.text = [&](const std::string& key) -> const std::string* {
        auto found = texts.find(key);
        return found == texts.end() ? nullptr : &found->second;
    };
    engine::GameObject* built = engine::PanelFile::Load(panel).Build(scene, root, context);
    app.RunFrames(30, 1.0 / 60.0);  // particles and pops get going

    engine::Canvas::RebuildAll(scene, screen.width, screen.height);
    engine::SceneRenderer().Render(scene, renderer, screen.width, screen.height);
    renderer.CaptureFrame().WritePng(out.string());
    int overflowing = 0;
    for (const engine::TextOverflow& overflow : engine::TextFit::Walk(*built)) {
        std::cerr << "panelsheet: " << out.filename().string() << ": " << engine::TextFit::Describe(overflow) << "\n";
        ++overflowing;
    }
    return overflowing;
}

int Run(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: panelsheet RESOURCE_DIR OUT_DIR LANGUAGE...\n";
        return 2;
    }
    engine::Resources::SetRoot(argv[1]);
    fs::path out = argv[2];
    fs::create_directories(out);
    engine::TextStyleFile::RegisterResource();
    int overflowing = 0;
    for (const Screen& screen : SCREENS) {
        setenv("BRICKSPIRE_SAFE_AREA", screen.insets, 1);
        engine::HeadlessPlatform platform(screen.width, screen.height);
        engine::Platform::SetCurrent(&platform);
        engine::WindowConfig config;
        config.width = screen.width;
        config.height = screen.height;
        config.hidden = true;
        config.highDpi = false;
        std::unique_ptr<engine::Window> window = engine::Window::Create(config);
        std::unique_ptr<engine::Renderer> renderer = engine::CreateGlRenderer(*window);
        for (int i = 3; i < argc; ++i) {
            std::map<std::string, std::string> texts = Texts(argv[i]);
            for (const std::string& panel : engine::PanelFile::List()) {
                std::string name = panel + "_" + argv[i] + "_" + std::to_string(screen.width) + "x" +
                                   std::to_string(screen.height) + ".png";
                overflowing += DrawPanel(panel, texts, screen, *renderer, out / name);
            }
        }
        engine::Platform::SetCurrent(nullptr);
    }
    std::cout << "panelsheet: wrote the panels to " << out.string() << "\n";
    return overflowing > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "panelsheet: " << error.what() << "\n";
        return 1;
    }
}
