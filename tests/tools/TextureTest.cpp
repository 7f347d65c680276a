// The painted textures: atlas size and tile placement (rows counted from the bottom), tiles that
// must be see-through or solid, the painting atlas, and a skin and a picture for every character.
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "tests/tools/ArtFiles.h"

namespace {

using namespace art_test;

engine::Image LoadTexture(const std::string& path) {
    return engine::Image::LoadPng((ResourceDir() / (path + ".png")).string());
}

// Mean colour of a block of pixels, 0..255 per channel.
glm::vec4 Average(const engine::Image& image, int x0, int y0, int width, int height) {
    glm::vec4 sum(0.0f);
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) sum += glm::vec4(image.At(x, y));
    return sum / float(width * height);
}

struct TileBox {
    int x, y;  // top-left pixel of the tile in the picture
};

TileBox TileAt(const std::string& name) {
    const auto tile = ReadJson(ArtDir() / "tiles.json")[name];
    return {tile["u"].get<int>() * 32, (31 - tile["v"].get<int>()) * 32};
}

TEST(BlockAtlas, HasThirtyTwoTilesOfThirtyTwoPixelsEachWay) {
    const engine::Image atlas = LoadTexture("Textures/Blocks/atlas");
    EXPECT_EQ(atlas.width, 1024);
    EXPECT_EQ(atlas.height, 1024);
}

TEST(BlockAtlas, TilesShowTheirColourWhereTheTableSaysWithTheirTopUp) {
    const engine::Image atlas = LoadTexture("Textures/Blocks/atlas");
    struct Case {
        const char* tile;
        glm::vec3 min, max;  // bounds of the tile's mean colour
    };
    const Case cases[] = {
        {"brick_red", {120, 40, 30}, {200, 110, 100}},
        {"grass_top", {60, 120, 30}, {140, 200, 100}},
        {"water", {30, 90, 160}, {110, 170, 230}},
        {"metal_gold", {170, 120, 30}, {250, 200, 110}},
    };
    for (const Case& c : cases) {
        const TileBox t = TileAt(c.tile);
        const glm::vec4 mean = Average(atlas, t.x, t.y, 32, 32);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(mean[k], c.min[k]) << c.tile << " channel " << k;
            EXPECT_LE(mean[k], c.max[k]) << c.tile << " channel " << k;
        }
    }
    // The side of a grass block is green at the top of its tile and earth below: a tile painted
    // upside down, or at the wrong row, fails here.
    const TileBox side = TileAt("grass_side");
    const glm::vec4 top = Average(atlas, side.x, side.y, 32, 3), bottom = Average(atlas, side.x, side.y + 24, 32, 8);
    EXPECT_GT(top.g, top.r);
    EXPECT_GT(bottom.r, bottom.g);
}

TEST(BlockAtlas, GlassLetsLightThroughWhileMasonryAndEmptyPlacesDoNot) {
    const engine::Image atlas = LoadTexture("Textures/Blocks/atlas");
    const TileBox glass = TileAt("glass_clear"), brick = TileAt("brick_grey");
    EXPECT_LT(Average(atlas, glass.x + 8, glass.y + 8, 16, 16).a, 200.0f);
    EXPECT_EQ(Average(atlas, brick.x, brick.y, 32, 32).a, 255.0f);
    EXPECT_EQ(Average(atlas, 31 * 32, 0, 32, 32).a, 0.0f);  // tile (31, 31) is not in the table
}

// A rug is laid cell by cell: a tile framed in its own border would cut a carpet into a scatter
// of small mats, so its edges look like the rest of it.
TEST(BlockAtlas, RugTilesHaveNoFrameSoNeighbouringCellsMakeOneCarpet) {
    const engine::Image atlas = LoadTexture("Textures/Blocks/atlas");
    for (const char* rug : {"rug_red", "rug_blue"}) {
        const TileBox t = TileAt(rug);
        const glm::vec4 whole = Average(atlas, t.x, t.y, 32, 32);
        const glm::vec4 edges[] = {Average(atlas, t.x, t.y, 32, 2), Average(atlas, t.x, t.y + 30, 32, 2),
                                   Average(atlas, t.x, t.y, 2, 32), Average(atlas, t.x + 30, t.y, 2, 32)};
        for (const glm::vec4& edge : edges)
            EXPECT_LT(glm::distance(glm::vec3(edge), glm::vec3(whole)), 40.0f) << rug << " has a frame of its own";
    }
}

TEST(BlockAtlas, EveryTileTheBlocksAndMaterialsUseIsPainted) {
    const engine::Image atlas = LoadTexture("Textures/Blocks/atlas");
    const auto blocks = ReadJson(DataDir() / "blocks.json");
    std::vector<std::pair<std::string, nlohmann::ordered_json>> used;
    for (const auto& [name, m] : blocks["materials"].items())
        if (m.contains("texture")) used.push_back({"material " + name, m["texture"]});
    for (const auto& [name, b] : blocks["blocks"].items())
        if (b.contains("texture"))
            for (const char* face : {"top", "side"})
                if (b["texture"].contains(face)) used.push_back({"block " + name + " " + face, b["texture"][face]});
    ASSERT_FALSE(used.empty());
    for (const auto& [user, tile] : used) {
        const int u = tile.value("u", 0), v = tile.value("v", 0);
        ASSERT_TRUE(u >= 0 && u < 32 && v >= 0 && v < 32) << user;
        EXPECT_GT(Average(atlas, u * 32, (31 - v) * 32, 32, 32).a, 0.0f) << user << " shows an empty tile";
    }
}

TEST(PaintingAtlas, HoldsDifferentPicturesAndTheFrameInTheLastTile) {
    const engine::Image atlas = LoadTexture("Textures/Paintings/atlas");
    ASSERT_EQ(atlas.width, 512);
    ASSERT_EQ(atlas.height, 512);
    // Picture 0 is tile (0, 0), at the bottom left; the frame is tile (7, 7), at the top right.
    const glm::vec4 first = Average(atlas, 8, 448 + 8, 48, 48), second = Average(atlas, 64 + 8, 448 + 8, 48, 48);
    const glm::vec4 frame = Average(atlas, 448, 0, 64, 64);
    EXPECT_GT(glm::length(first - second), 10.0f);
    EXPECT_GT(frame.r, frame.b + 60.0f);  // gilt
}

TEST(CharacterArt, EveryCharacterAndSkinOfTheGameDataHasItsTexture) {
    const auto characters = ReadJson(DataDir() / "characters.json")["characters"];
    for (const auto& [name, c] : characters.items()) {
        EXPECT_TRUE(std::filesystem::exists(ResourceDir() / ("Textures/Characters/" + name + ".png"))) << name;
        // The game dresses a character in the skin named after the character, not after its mesh.
        const std::string skin = c["mesh"].get<std::string>() == "cat" ? "cat/" + name : name;
        EXPECT_TRUE(std::filesystem::exists(ResourceDir() / ("Textures/Skins/" + skin + ".png"))) << name;
    }
    const auto skins = ReadJson(DataDir() / "skins.json");
    std::vector<std::string> names = skins["bonus"].get<std::vector<std::string>>();
    for (const auto& list : skins["types"]) for (const auto& s : list) names.push_back(s.get<std::string>());
    for (const auto& [layout, list] : skins["layouts"].items()) for (const auto& s : list) names.push_back(s.get<std::string>());
    names.push_back("tv");
    names.push_back("fingerman");
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(ResourceDir() / ("Textures/Skins/" + name + ".png"))) << name;
}

TEST(CharacterArt, ASkinIsAnEightByEightGridWithAFaceOnTheHeadFront) {
    const engine::Image skin = LoadTexture("Textures/Skins/farmer");
    ASSERT_EQ(skin.width, 64);
    ASSERT_EQ(skin.height, 64);
    // Row 7 (the top row of cells) is the head; its front cell carries white eyes on row 3.
    EXPECT_EQ(skin.At(1, 3), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(skin.At(6, 3), glm::u8vec4(255, 255, 255, 255));
    EXPECT_NE(skin.At(1, 3), skin.At(1, 8 + 3));  // the body below is not a face
}

TEST(ChestTextures, EveryChestNamedInTheSourceIsPainted) {
    const nlohmann::ordered_json chests = ReadJson(ArtDir() / "chests.json");
    for (const auto& [name, chest] : chests.items()) {
        const engine::Image texture = LoadTexture("Textures/Chests/" + name);
        EXPECT_EQ(texture.width, 64) << name;
        EXPECT_EQ(texture.height, 64) << name;
    }
}

} // namespace
