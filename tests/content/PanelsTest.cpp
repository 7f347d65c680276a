// Every panel of assets/ui/panels, built as the game builds it: in each of the nine languages, on
// the narrowest screen (540 x 960) and on a tall one with a notch (1080 x 2340, insets 132 at the
// top and 68 at the bottom). A key missing from a table or a sprite missing from the art stops the
// build naming the file and the node; every text must fit its box. Each test lists every fault.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelFile.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextStyleFile.h"
#include "tests/content/PanelLanguages.h"

namespace {

struct Screen {
    int width, height;
    const char* insets;  // BRICKSPIRE_SAFE_AREA: top, bottom, left, right
};

const Screen SCREENS[] = {{540, 960, "0,0,0,0"}, {1080, 2340, "132,68,0,0"}};

class Panels : public ::testing::Test {
protected:
    Panels() {
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::TextStyleFile::RegisterResource();
    }
    ~Panels() override {
        engine::Platform::SetCurrent(nullptr);
        engine::Camera::SetScreenSize(540, 960);
        unsetenv("BRICKSPIRE_SAFE_AREA");
    }
};

TEST_F(Panels, EveryPanelBuildsInEveryLanguageAndEveryTextFitsItsBox) {
    std::vector<std::string> names = engine::PanelFile::List();
    ASSERT_FALSE(names.empty()) << "no panel in " << BS_RESOURCE_DIR << "/UI/Panels";
    std::vector<std::string> faults;
    for (const content::PanelLanguage& language : content::PanelLanguages()) {
        engine::PanelContext context = language.Context();
        for (const Screen& screen : SCREENS) {
            setenv("BRICKSPIRE_SAFE_AREA", screen.insets, 1);
            engine::HeadlessPlatform platform(screen.width, screen.height);
            engine::Platform::SetCurrent(&platform);
            engine::Camera::SetScreenSize(screen.width, screen.height);
            std::string where = language.name + " at " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
            for (const std::string& name : names) {
                engine::Scene scene;
                engine::Application app(scene);
                engine::GameObject* root = scene.CreateObject("Canvas");
                engine::Canvas* canvas = root->AddComponent<engine::Canvas>();
                try {
                    engine::GameObject* panel = engine::PanelFile::Load(name).Build(scene, root, context);
                    app.RunFrames(1, 1.0 / 60.0);
                    canvas->Rebuild();
                    for (const engine::TextOverflow& overflow : engine::TextFit::Walk(*panel))
                        faults.push_back("UI/Panels/" + name + " in " + where + ": " + engine::TextFit::Describe(overflow));
                } catch (const std::exception& error) {
                    faults.push_back(where + ": " + error.what());
                }
            }
        }
    }
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

}  // namespace
