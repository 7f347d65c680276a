// Sprite atlases (numbering, descriptions and their errors), glyph pages and font errors.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphCache.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Builds atlases in memory, from JSON descriptions in a temporary resource folder and from packed
// coverage, then checks rectangles, texels and error texts. Sprite rectangles and packed places
// count from the bottom, while Image::At counts rows from the top. The atlas registry and the
// resource root outlive a test: tests that register atlases by name clear the registry, and the
// file fixture restores the root. Packed pictures go from AddCoverage through Flush into the
// texture.
TEST(SpriteAtlasTest, GridCellsCountFromTheTopLeftAndOutsideIndicesHaveNoSprite) {
    auto atlas = SpriteAtlas::Grid("icons", std::make_shared<Texture>(Image(64, 32)), 4, 2);
    ASSERT_EQ(atlas->Count(), 8);
    EXPECT_EQ(atlas->Get(0)->rect, glm::vec4(0, 16, 16, 16))
        << "index 0 is the top-left cell (rects count from the bottom)";
    // Index 5 is 1 * 4 + 1, so column 1 of the lower row. Cells are 16x16, which puts the sprite
    // at x 16; divided by the texture size, u runs from 16/64 to 32/64 and v from 0 to 16/32.
    EXPECT_EQ(atlas->Get(5)->rect, glm::vec4(16, 0, 16, 16));
    EXPECT_EQ(atlas->Get(5)->UvMin(), glm::vec2(0.25f, 0.0f));
    EXPECT_EQ(atlas->Get(5)->UvMax(), glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(atlas->Get(8), nullptr);
    EXPECT_EQ(atlas->Get(-1), nullptr);
    EXPECT_THROW(SpriteAtlas::Grid("none", std::make_shared<Texture>(Image(4, 4)), 0, 1), SpriteAtlasError);

    SpriteAtlas::Register(atlas);
    EXPECT_EQ(SpriteAtlas::Lookup("icons"), atlas);
    EXPECT_EQ(SpriteAtlas::Lookup("floors_icons"), nullptr);
    SpriteAtlas::ClearRegistry();
    EXPECT_EQ(SpriteAtlas::Lookup("icons"), nullptr);
}

class AtlasFileTest : public ::testing::Test {
protected:
    AtlasFileTest() : previous(Resources::Root()) {
        Resources::SetRoot(folder.Path());
        std::filesystem::create_directories(folder / "Sprites");
        Image(32, 16, {255, 255, 255, 255}).WritePng((folder / "Sprites/sheet.png").string());
    }
    // The root is put back before the members are destroyed, so it has left the temporary folder
    // by the time that object goes away.
    ~AtlasFileTest() override { Resources::SetRoot(previous); }

    tests::TempFolder folder{"atlas"};
    std::filesystem::path previous;
};

TEST_F(AtlasFileTest, ReadsNamedRectanglesWithBordersOrAGrid) {
    folder.Write("Sprites/coin_icon.json",
                 R"({"texture": "Sprites/sheet.png", "sprites": [
                     {"name": "coin", "rect": [0, 0, 16, 16]},
                     {"name": "panel", "rect": [16, 0, 16, 16], "border": [4, 4, 4, 4]}]})");
    auto atlas = SpriteAtlas::FromResource("Sprites/coin_icon");
    EXPECT_EQ(atlas->Name(), "coin_icon");
    ASSERT_EQ(atlas->Count(), 2);
    EXPECT_EQ(atlas->Find("panel"), atlas->Get(1));
    EXPECT_EQ(atlas->Get(1)->border, glm::vec4(4, 4, 4, 4));

    folder.Write("Sprites/grid.json", R"({"texture": "Sprites/sheet.png", "grid": [2, 1]})");
    auto grid = SpriteAtlas::FromResource("Sprites/grid");
    EXPECT_EQ(grid->Count(), 2);
    EXPECT_EQ(grid->GetTexture(), atlas->GetTexture()) << "atlases of one picture share its texture, and its draws";
}

TEST_F(AtlasFileTest, AnAtlasByNameIsTheRegisteredOneElseItsResourceReadOnce) {
    folder.Write("Sprites/icons.json", R"({"texture": "Sprites/sheet.png", "grid": [2, 1]})");
    std::shared_ptr<SpriteAtlas> icons = SpriteAtlas::Named("icons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(SpriteAtlas::Lookup("icons"), icons) << "registered for the texts that name it";
    EXPECT_EQ(SpriteAtlas::Named("icons"), icons);
    EXPECT_FALSE(SpriteAtlas::Named("nothing"));
    // The file now exists, yet the earlier miss still answers. Clearing the registry forgets
    // misses as well as atlases, so the same name is found further down.
    folder.Write("Sprites/nothing.json", R"({"texture": "Sprites/sheet.png", "grid": [1, 1]})");
    EXPECT_FALSE(SpriteAtlas::Named("nothing")) << "a name found missing is not looked for again every frame";
    SpriteAtlas::ClearRegistry();
    EXPECT_TRUE(SpriteAtlas::Named("nothing"));
    SpriteAtlas::ClearRegistry();
}

TEST_F(AtlasFileTest, ErrorsNameTheAtlasAndTheEntry) {
    // Entries are numbered from 0 and need no name: in the third case entry 0 passes without one
    // and entry 1 fails for its missing rectangle. In the fourth, 24 + 16 = 40 runs past the width
    // of 32.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sprites": []})", "names no \"texture\""},
        {R"({"texture": "Sprites/sheet.png"})", "lists no \"sprites\""},
        {R"({"texture": "Sprites/sheet.png", "sprites": [{"rect": [0, 0, 8, 8]}, {"name": "x"}]})",
         "sprite 1 has no \"rect\""},
        {R"({"texture": "Sprites/sheet.png", "sprites": [{"rect": [24, 0, 16, 16]}]})",
         "sprite 0 lies outside the 32x16 texture"},
        {R"({"texture": "Sprites/sheet.png", "sprites": [{"rect": [0, 0, 8]}]})",
         "sprite 0 \"rect\" needs four numbers"},
        {R"({"texture": "Sprites/sheet.png", "grid": [2]})", "\"grid\" needs [columns, rows]"},
    };
    for (const auto& [json, message] : cases) {
        // The cases share one resource path, so the loader has to read the file again on each call
        // instead of answering from an earlier one.
        folder.Write("Sprites/bad.json", json);
        try {
            SpriteAtlas::FromResource("Sprites/bad");
            ADD_FAILURE() << "accepted " << json;
        } catch (const SpriteAtlasError& error) {
            std::string what = error.what();
            EXPECT_NE(what.find("sprite atlas \"Sprites/bad\""), std::string::npos) << what;
            EXPECT_NE(what.find(message), std::string::npos) << what;
        }
    }
}

TEST(TextureAtlasTest, PacksRowsWithMarginsAndReportsWhenFull) {
    // With side 16 and margin 1 the first picture starts at row 1 from the top, which is 16 - 1 -
    // 6 = 9 from the bottom. The second starts at column 1 + 6 + 1 = 8. A third would start at
    // column 15 and run past 16, so it opens a row 8 from the top, 16 - 8 - 6 = 2 from the bottom.
    TextureAtlas atlas(16, 1);
    const std::vector<uint8_t> ink(36, 200);
    auto first = atlas.AddCoverage(6, 6, ink.data());
    auto second = atlas.AddCoverage(6, 6, ink.data());
    auto third = atlas.AddCoverage(6, 6, ink.data());  // no room left on the row
    ASSERT_TRUE(first && second && third);
    EXPECT_EQ(*first, glm::ivec4(1, 9, 6, 6)) << "rows fill from the top, places count from the bottom";
    EXPECT_EQ(*second, glm::ivec4(8, 9, 6, 6));
    EXPECT_EQ(*third, glm::ivec4(1, 2, 6, 6));
    // Beside the third picture 8 + 10 is over 16, and below it no height is left; 20 is wider than
    // the whole atlas. The buffer holds 36 bytes, so the refusal must come before any pixels are
    // read.
    EXPECT_FALSE(atlas.AddCoverage(10, 10, ink.data()));
    EXPECT_FALSE(atlas.AddCoverage(20, 1, ink.data()));

    EXPECT_EQ(atlas.GetTexture()->GetImage().At(1, 1).a, 0) << "nothing reaches the texture before a flush";
    atlas.Flush();
    const Image& image = atlas.GetTexture()->GetImage();
    EXPECT_EQ(image.At(1, 1), glm::u8vec4(255, 255, 255, 200));
    EXPECT_EQ(image.At(7, 1).a, 0) << "the margin between pictures stays clear";
}

TEST(TextureAtlasTest, AFlushHandsTheTextureOnlyTheRowsOfPicturesAddedSinceTheLast) {
    TextureAtlas atlas(32, 1);
    const std::vector<uint8_t> ink(60, 200);
    atlas.AddCoverage(10, 4, ink.data());
    atlas.Flush();
    // This reference is read again after the next flushes, so a flush has to change the texture in
    // place and not replace it.
    const Texture& texture = *atlas.GetTexture();
    const uint64_t flushed = texture.Revision();
    atlas.AddCoverage(10, 6, ink.data());  // beside the first: rows 1 to 7 from the top
    atlas.AddCoverage(20, 3, ink.data());  // a new row below them: rows 8 to 11
    atlas.Flush();
    // The range is a first row and a count. The second picture covers rows 1 to 6 and the third
    // rows 8 to 10, so one span over both holds 10 rows.
    EXPECT_EQ(texture.ChangedRowsSince(flushed), (TextureRows{1, 10}));
    EXPECT_EQ(texture.GetImage().At(1, 10).a, 200);

    const uint64_t settled = texture.Revision();
    atlas.Flush();
    EXPECT_EQ(texture.Revision(), settled) << "a flush with nothing new changes nothing";
}

TEST(GlyphCacheTest, GlyphsAreDrawnOncePerSizeAndGoOnNewPagesWhenOneIsFull) {
    auto font = Font::Load(std::string(BS_RESOURCE_DIR) + "/Fonts/DejaVuSans.ttf");
    GlyphCache cache;
    const GlyphCache::Glyph& zhe = cache.Get(*font, U'Ж', 40);
    // Addresses are compared, so a repeated request must return the stored glyph itself. The
    // reference is read again after many more glyphs are added, so the cache must not move its
    // entries.
    EXPECT_EQ(&cache.Get(*font, U'Ж', 40), &zhe);
    EXPECT_NE(&cache.Get(*font, U'Ж', 41), &zhe);
    EXPECT_GT(zhe.size.x, 20.0f);
    EXPECT_EQ(cache.Get(*font, U' ', 40).texture, nullptr) << "a blank has no picture";
    // Big glyphs fill a page quickly; the next page takes over.
    for (char32_t c = U'A'; c <= U'Z' && cache.PageCount() < 2; ++c) cache.Get(*font, c, 300);
    EXPECT_EQ(cache.PageCount(), 2);
    EXPECT_NE(cache.Get(*font, U'Z', 300).texture, zhe.texture);
}

TEST(FontTest, AMissingFontIsAnErrorNamingTheFile) {
    try {
        Font::Load("/nowhere/Missing.ttf");
        FAIL() << "no font there";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nowhere/Missing.ttf"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
