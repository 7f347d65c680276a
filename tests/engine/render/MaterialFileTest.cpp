/*
 * Checks how a material described in JSON becomes a Material, and how a faulty description is
 * refused. The fixture builds a temporary resource folder with one small texture and makes it the
 * resource root. A test then writes a JSON file there and loads it by its name without extension,
 * or hands parsed JSON straight to the loader. The resource root is shared state, so whoever
 * changes it puts the old one back. The last test reads a material from the game's own resource
 * folder instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using MaterialJson = nlohmann::ordered_json;

// Points the resources at a folder for one test and back afterwards.
class MaterialFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot = Resources::Root();
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("bs_materials_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Materials");
        std::filesystem::create_directories(folder / "Textures");
        Image(4, 4, {10, 20, 30, 255}).WritePng((folder / "Textures" / "tile.png").string());
        Resources::SetRoot(folder);
    }
    void TearDown() override {
        // The root goes back before the folder is deleted, so the resources never point at a
        // folder that is gone.
        Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary: it closes at the end of this statement, so the text is on
        // disk before a test loads it.
        std::ofstream(folder / "Materials" / (name + ".json")) << text;
    }

    std::filesystem::path savedRoot;
    std::filesystem::path folder;
};

TEST_F(MaterialFileTest, AFileGivesShaderQueueAndNamedValues) {
    Write("chunks", R"({"shader": "Lit", "queue": 1950,
        "floats": {"_WaterLevel": 0.875}, "colors": {"_Color": "#FF8000", "_Tint": [0.5, 0.25, 0]},
        "textures": {"_MainTex": {"path": "Textures/tile", "filter": "nearest"}}})");
    auto material = MaterialFile::Load("chunks");
    EXPECT_EQ(material->Name(), "chunks");
    EXPECT_EQ(material->GetShader().name, "Lit");
    EXPECT_EQ(material->RenderQueue(), 1950);
    EXPECT_FLOAT_EQ(material->GetFloat("_WaterLevel"), 0.875f);
    // Hex 80 is 128, hence 128 / 255 for green. Neither colour gives an alpha, and both come out
    // with 1.
    EXPECT_EQ(material->GetColor("_Color"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(material->GetColor("_Tint"), Color(0.5f, 0.25f, 0, 1));
    ASSERT_NE(material->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex")->Filter(), TextureFilter::NEAREST);
    // The entry says "Textures/tile" without an extension and finds the tile.png written in SetUp.
    EXPECT_EQ(material->GetTexture("_MainTex")->GetImage().At(0, 0), glm::u8vec4(10, 20, 30, 255));
}

TEST_F(MaterialFileTest, EachLoadIsANewMaterialOverSharedTextures) {
    Write("main", R"({"shader": "Lit", "textures": {"_MainTex": "Textures/tile"}})");
    auto first = MaterialFile::Load("main");
    auto second = MaterialFile::Load("main");
    EXPECT_NE(first, second);
    // Compares pointers: both materials hold the same texture object, while their values are
    // separate.
    EXPECT_EQ(first->GetTexture("_MainTex"), second->GetTexture("_MainTex"));
    first->SetFloat("_WaterLevel", 3);
    EXPECT_FALSE(second->HasProperty("_WaterLevel"));
}

TEST_F(MaterialFileTest, FaultsNameTheMaterialAndTheEntry) {
    struct Case {
        const char* json;
        const char* entry;
    };
    // The JSON must be well formed here, since a parse error is not a MaterialFileError and would
    // escape the catch below. The second member is a text the message has to contain.
    const Case cases[] = {
        {R"({"queue": 1950})", "shader"},
        {R"({"shader": "Sparkle"})", "Sparkle"},
        {R"({"shader": "Lit", "queue": -3})", "queue"},
        {R"({"shader": "Lit", "floats": {"_WaterLevel": "high"}})", "floats._WaterLevel"},
        {R"({"shader": "Lit", "colors": {"_Color": "#GG0000"}})", "colors._Color"},
        {R"({"shader": "Lit", "colors": {"_Color": [1, 0]}})", "colors._Color"},
        {R"({"shader": "Lit", "textures": {"_MainTex": "Textures/missing"}})", "textures._MainTex"},
        {R"({"shader": "Lit", "textures": {"_MainTex": {"path": "Textures/tile", "filter": "cubic"}}})", "cubic"},
        {R"([1, 2])", "material"},
    };
    for (const Case& c : cases) {
        try {
            // No file of this name is written; the string is the label that the message must
            // repeat.
            MaterialFile::FromJson(MaterialJson::parse(c.json), "Materials/broken");
            ADD_FAILURE() << c.json << " was accepted";
        } catch (const MaterialFileError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("Materials/broken"), std::string::npos) << message;
            EXPECT_NE(message.find(c.entry), std::string::npos) << message;
        }
    }
    EXPECT_THROW(MaterialFile::Load("absent"), MaterialFileError);
}

TEST(MaterialFileResourceTest, TheColourCorrectionMaterialShipsWithTheGame) {
    std::filesystem::path saved = Resources::Root();
    // This test has no fixture, so it saves, sets and restores the root itself.
    Resources::SetRoot(BS_RESOURCE_DIR);
    auto pfx = MaterialFile::Load("PFX");
    Resources::SetRoot(saved);
    EXPECT_EQ(pfx->GetShader().name, "PFX");
    EXPECT_GT(pfx->GetFloat("_Saturation"), 1.0f);
}

}  // namespace
}  // namespace engine
