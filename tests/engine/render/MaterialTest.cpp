/*
 * Pins down what a Material takes from its shader and what it keeps for itself. Values and the
 * render queue start from the shader's defaults, and setting one overrides the default on that
 * material alone. Copies and shader swaps carry set values along, while a queue that was not set
 * follows the current shader. Changes also move a revision number, by which a material already
 * sent can be told from one that has to be sent again.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(MaterialTest, ACopyKeepsTheValuesAndThenChangesOnItsOwn) {
    Material ground(Shader::Find("Ground"), "ground");
    ground.SetFloat("_WaterLevel", 0.875f);
    auto island = ground.Copy();
    // The copy overrides one value the original set and one that the original has only as the
    // shader's default, so a shared table of either kind would show up in the checks below.
    island->SetFloat("_WaterDepth", 0.25f);
    island->SetFloat("_WaterLevel", -2.775f);

    EXPECT_FLOAT_EQ(ground.GetFloat("_WaterLevel"), 0.875f);
    EXPECT_FLOAT_EQ(island->GetFloat("_WaterLevel"), -2.775f);
    EXPECT_FLOAT_EQ(ground.GetFloat("_WaterDepth"), 0.5f) << "the shader's default stays on the original";
    EXPECT_EQ(island->RenderQueue(), RenderQueue::GROUND);
}

TEST(MaterialTest, NewMaterialsStartFromTheShadersDefaults) {
    Material lit(Shader::Find("Lit"));
    EXPECT_EQ(lit.GetColor("_Color"), Color::White());
    ASSERT_NE(lit.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(lit.GetTexture("_MainTex")->GetImage().At(0, 0), glm::u8vec4(255, 255, 255, 255));
    EXPECT_EQ(lit.RenderQueue(), RenderQueue::GEOMETRY);
    EXPECT_EQ(Material(Shader::Find("Translucent")).RenderQueue(), RenderQueue::TRANSPARENT);
    EXPECT_FALSE(lit.HasProperty("_WaterLevel"));
    // Reading a float that is absent gives 0 instead of an error, and so does reading a property
    // of another type.
    EXPECT_FLOAT_EQ(lit.GetFloat("_WaterLevel"), 0.0f);
    EXPECT_FLOAT_EQ(lit.GetFloat("_Color"), 0.0f) << "a colour is not a float";
}

// The quality switch swaps shaders under materials whose queues the game set.
TEST(MaterialTest, ASetQueueSurvivesAShaderSwapAndAnUnsetOneFollowsTheShader) {
    Material custom(Shader::Find("Lit"));
    custom.SetRenderQueue(RenderQueue::CUSTOM_BLOCKS);
    custom.SetColor("_Color", {1, 0, 0, 1});
    Material plain(Shader::Find("Lit"));

    custom.SetShader(Shader::Find("Ground"));
    plain.SetShader(Shader::Find("Ground"));
    EXPECT_EQ(custom.RenderQueue(), RenderQueue::CUSTOM_BLOCKS);
    EXPECT_EQ(plain.RenderQueue(), RenderQueue::GROUND);
    EXPECT_EQ(custom.GetColor("_Color"), Color(1, 0, 0, 1)) << "values stay";
    EXPECT_TRUE(custom.HasProperty("_WaterLevel")) << "the new shader's defaults fill in";
    // -1 takes back the set queue, so the material follows its shader again. Other negative
    // numbers such as -5 are refused.
    custom.SetRenderQueue(-1);
    EXPECT_EQ(custom.RenderQueue(), RenderQueue::GROUND);
}

TEST(MaterialTest, EveryChangeMovesTheRevision) {
    Material material(Shader::Find("Lit"));
    uint64_t before = material.Revision();
    material.SetFloat("_Glow", 1.0f);
    uint64_t afterFloat = material.Revision();
    material.SetTexture("_MainTex", Texture::Solid({1, 2, 3, 255}));
    EXPECT_GT(afterFloat, before);
    EXPECT_GT(material.Revision(), afterFloat);
    // A copy, or a new material where a freed one lived, never looks like one already sent.
    EXPECT_NE(material.Copy()->Revision(), material.Revision());
    // Two materials built alike still differ in revision, so the number cannot be a counter that
    // starts afresh in each material.
    EXPECT_NE(Material(Shader::Find("Lit")).Revision(), Material(Shader::Find("Lit")).Revision());
}

TEST(MaterialTest, BadInputIsRefusedWithTheNameAtFault) {
    EXPECT_THROW(Material(nullptr, "x"), std::invalid_argument);
    Material material(Shader::Find("Lit"), "chunks");
    EXPECT_THROW(material.SetRenderQueue(-5), std::invalid_argument);
    try {
        // Find throws for an unknown name rather than returning null, and FAIL is reached if it
        // returns at all.
        Shader::Find("Earth/Quality9");
        FAIL() << "an unknown shader was found";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("Earth/Quality9"), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
