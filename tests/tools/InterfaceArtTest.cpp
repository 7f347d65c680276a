// The interface art: what uiart paints from assets/ui/art, the atlases the game's texts and
// panels name, and how a bad art source is reported.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "tests/tools/ArtFiles.h"

namespace {

using namespace art_test;
namespace fs = std::filesystem;

// The real art sources, found relative to the tests folder. The bad-source test uses the scratch
// art folder instead.
fs::path UiArtDir() { return fs::path(BS_TEST_DIR) / ".." / "assets" / "ui" / "art"; }

class InterfaceArt : public Scratch {
protected:
    // The base version is called by name because this override replaces it, and the lines after it
    // already build on dir. The resource root points at the build's resources, so atlases loaded
    // by name come from there and not from what a test painted into its scratch folder.
    void SetUp() override {
        Scratch::SetUp();
        fs::create_directories(dir / "art");
        engine::Resources::SetRoot(ResourceDir());
    }
    // Runs uiart on an art folder.
    ToolRun Run(const fs::path& art) {
        // Output and previews go to separate scratch folders, so a walk over out meets no preview
        // pictures.
        return RunTool("uiart", art.string() + " " + (dir / "out").string() + " " + (dir / "previews").string(), dir);
    }
};

TEST_F(InterfaceArt, TheSameSourcesGiveTheBuildsBytes) {
    ASSERT_EQ(Run(UiArtDir()).status, 0);
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(dir / "out" / "Sprites")) {
        // The path is taken relative to out, not to out/Sprites, so it keeps its "Sprites/" part
        // and can be joined directly to the resource root.
        fs::path rel = fs::relative(entry.path(), dir / "out");
        ASSERT_EQ(ReadBytes(entry.path()), ReadBytes(ResourceDir() / rel)) << rel;
        ++compared;
    }
    // An empty Sprites folder would pass the loop unnoticed, hence the minimum of seven files.
    EXPECT_GE(compared, 7);
}

TEST_F(InterfaceArt, TheNamedAtlasesHoldTheirSpritesInOrderOnOneSharedPicture) {
    // The order is part of what is tested: place i in each per-type atlas must hold types[i].
    // Place 3 of resources, for example, must be "restaurant_resource".
    const char* const types[] = {"apartments", "farm", "workshop", "restaurant", "office", "laboratory", "gallery", "bank"};
    auto ui = engine::SpriteAtlas::FromResource("Sprites/ui");
    auto floors = engine::SpriteAtlas::FromResource("Sprites/floors");
    auto resources = engine::SpriteAtlas::FromResource("Sprites/resources_icons");
    auto floorIcons = engine::SpriteAtlas::FromResource("Sprites/floors_icons");
    auto big = engine::SpriteAtlas::FromResource("Sprites/floors_big");
    auto grey = engine::SpriteAtlas::FromResource("Sprites/floors_grey");
    auto rings = engine::SpriteAtlas::FromResource("Sprites/floors_rings");
    auto text = engine::SpriteAtlas::FromResource("Sprites/default");
    auto coins = engine::SpriteAtlas::FromResource("Sprites/coin_icon");
    // Atlases drawn together with the interface must hand out the very same texture as ui, because
    // a change of texture would break the draw call. The big, grey and ring atlases are left out
    // of this rule.
    for (const auto& atlas : {floors, resources, floorIcons, text, coins})
        EXPECT_EQ(atlas->GetTexture(), ui->GetTexture()) << atlas->Name() << " draws with the interface in one call";
    // These are ASSERTs because the loop indexes up to 7, and a shorter atlas must end the test
    // first.
    ASSERT_EQ(resources->Count(), 8);
    ASSERT_EQ(floorIcons->Count(), 8);
    for (int i = 0; i < 8; ++i) {
        std::string type = types[i];
        EXPECT_EQ(resources->Get(i)->name, type + "_resource");
        EXPECT_EQ(floorIcons->Get(i)->name, type + "_medium");
        EXPECT_EQ(big->Get(i)->name, type + "_big");
        EXPECT_EQ(grey->Get(i)->name, type + "_mediumBw");
        EXPECT_EQ(rings->Get(i)->name, type + "_ring");
        // The floors atlas is searched by name, so its own order is free: five variants of eight
        // types make 40 names that must be found.
        for (const char* variant : {"_medium", "_mediumBw", "_big", "_resource", "_ring"})
            EXPECT_TRUE(floors->Find(type + variant)) << type + variant;
    }
    // Rich text's "<sprite=N>": 0 coin, 1 arrow, 2 gem, 3 video, 4 hand, 5-10 the characters' bonus
    // icons; "coin_icon": coin, then a tintable arrow.
    ASSERT_EQ(text->Count(), 11);
    // The places are numbers written into texts, so inserting a sprite early would silently change
    // the icons after it. The first, the last and two places between are checked.
    EXPECT_EQ(text->Get(0)->name, "coin");
    EXPECT_EQ(text->Get(3)->name, "video");
    EXPECT_EQ(text->Get(5)->name, "money");
    EXPECT_EQ(text->Get(10)->name, "coins_stack");
    EXPECT_EQ(coins->Get(1)->name, "arrow_up_white");
    EXPECT_GT(ui->Find("panel")->border.x, 0.0f) << "panels are sliced";
}

// The colours are read from the built page itself, with the atlas used only to find each sprite's
// rectangle.
TEST_F(InterfaceArt, AGreyedIconIsGreyAndPaintedSpritesAreNotEmpty) {
    engine::Image page = engine::Image::LoadPng((ResourceDir() / "Sprites/interface.png").string());
    auto floors = engine::SpriteAtlas::FromResource("Sprites/floors");
    // A sprite's rect holds x, y, width and height, with y counted from the bottom of the page,
    // while image rows count from the top. The row is therefore flipped: y = 0 reads row height -
    // 1.
    auto pixels = [&](const engine::Sprite& sprite, auto&& visit) {
        for (int y = int(sprite.rect.y); y < int(sprite.rect.y + sprite.rect.w); ++y)
            for (int x = int(sprite.rect.x); x < int(sprite.rect.x + sprite.rect.z); ++x)
                visit(page.At(x, page.height - 1 - y));
    };
    // A pixel counts as coloured when it is at all visible and its three channels differ. Fully
    // transparent pixels are ignored, since their stored colour is never seen.
    int coloured = 0, opaque = 0;
    pixels(*floors->Find("farm_mediumBw"), [&](glm::u8vec4 p) {
        coloured += p.a > 0 && (p.r != p.g || p.g != p.b);
        opaque += p.a == 255;
    });
    EXPECT_EQ(coloured, 0);
    // An empty sprite would also have no coloured pixels, so more than 10368 fully opaque ones are
    // required, half of a 144 x 144 square.
    EXPECT_GT(opaque, 144 * 144 / 2);
    int yellow = 0;
    // Strong yellow means red and green above 200 with blue below 120. More than 2592 such pixels
    // are needed, an eighth of 144 x 144.
    pixels(*floors->Find("farm_medium"), [&](glm::u8vec4 p) { yellow += p.a == 255 && p.r > 200 && p.g > 200 && p.b < 120; });
    EXPECT_GT(yellow, 144 * 144 / 8) << "the farm's tile is in its strong yellow";
}

TEST_F(InterfaceArt, ABadSourceStopsTheToolNamingTheFileTheSpriteAndTheFault) {
    struct Case {
        const char* what;
        // The name matters as well as the content: an atlas called ui is accepted only in ui.json,
        // which the icons.json case breaks on purpose.
        const char* file;
        std::string json;
        const char* message;
    };
    const Case cases[] = {
        {"an unknown shape", "ui.json", R"({"atlas": "ui", "sprites": [{"name": "a", "size": [8, 8], "layers": [{"shape": "blob"}]}]})",
         "sprite 'a' layer 0: 'blob' is no shape"},
        {"a misspelt field", "ui.json",
         R"({"atlas": "ui", "sprites": [{"name": "a", "size": [8, 8], "layers": [{"shape": "circle", "center": [4, 4], "raduis": 3}]}]})",
         "sprite 'a' layer 0: unknown field 'raduis'"},
        {"a missing symbol", "ui.json", R"({"atlas": "ui", "sprites": [{"name": "a", "size": [8, 8], "use": "nothing"}]})",
         "sprite 'a' layer 0: no symbol 'nothing'"},
        {"a bad colour", "ui.json",
         R"({"atlas": "ui", "sprites": [{"name": "a", "size": [8, 8], "layers": [{"shape": "circle", "center": [4, 4], "radius": 3, "fill": "red"}]}]})",
         "is no colour"},
        {"an atlas in a file of another name", "icons.json", R"({"atlas": "ui", "sprites": []})",
         "atlas 'ui' must be in a file named ui.json"},
        {"a reference to no sprite", "ui.json", R"({"atlas": "ui", "refs": ["ui/none"]})", "atlas 'ui' names no painted sprite 'ui/none'"},
    };
    for (const Case& c : cases) {
        // The whole folder is emptied because the file name varies: an icons.json left from one
        // case would add its fault to the next, which writes ui.json.
        fs::remove_all(dir / "art");
        fs::create_directories(dir / "art");
        Write("art/" + std::string(c.file), c.json);
        auto [status, errors] = Run(dir / "art");
        EXPECT_NE(status, 0) << c.what;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.what << ": " << errors;
        // The message for a bad reference is only required to name the atlas, and the icons.json
        // case already expects its own file text. Both sides become std::string because comparing
        // two char pointers would compare addresses.
        if (std::string(c.file) == "ui.json" && std::string(c.what) != "a reference to no sprite") {
            EXPECT_NE(errors.find("ui.json"), std::string::npos) << c.what << ": " << errors;
        }
    }
}

}  // namespace
