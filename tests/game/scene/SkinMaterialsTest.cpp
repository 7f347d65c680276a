/*
 * Checks how a skin's name, kind and colour mode lead to a material, and how a floor's type and
 * layout lead to a list of skins. The fixture points the shared resource root at the game's
 * resources, gives the component a coloured and a grey base material for each of two locations,
 * switches it on and loads location 0. Materials are cached, so many checks compare pointers: the
 * same request must give the same object. The _Location number set on each base carries over to
 * the skins made from it and shows which base was used.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/foundation/Controller.h"
#include "game/scene/SkinMaterials.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

// The skins component on the game's own resources (generated skin textures and the skins table).
class SkinMaterialsTest : public ::testing::Test {
protected:
    SkinMaterialsTest() {
        // The root is static and shared with other tests, so the old value is kept for the
        // destructor to put back.
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        engine::GameObject* object = scene.CreateObject("Skins");
        // Off until both locations have their base materials, so the component does not start with
        // empty ones.
        object->SetActive(false);
        skins = object->AddComponent<SkinMaterials>();
        for (int i = 0; i < 2; ++i) {
            auto npc = std::make_shared<engine::Material>(engine::Shader::Find("Character"), "npc");
            npc->SetFloat("_Location", static_cast<float>(i));
            // Copied after _Location is set, so the grey twin carries the same number as its
            // coloured base.
            auto bw = npc->Copy();
            bw->SetFloat("_Grayscale", 1.0f);
            skins->locationMaterials[static_cast<std::size_t>(i)] = {npc, bw};
        }
        object->SetActive(true);
        // Needs the base materials from the loop above, since the skins of the location are made
        // from them.
        skins->LoadLocationSkins(0);
    }
    ~SkinMaterialsTest() override { engine::Resources::SetRoot(previousRoot); }

    std::filesystem::path previousRoot;
    engine::Scene scene;
    SkinMaterials* skins;
};

TEST_F(SkinMaterialsTest, OneMaterialPerNameKindAndColourModeEachFromItsFolder) {
    // Nothing in the fixture assigns the shared pointer, so the component must have registered
    // itself during set-up.
    EXPECT_EQ(Controller::skins, skins);
    auto farmer = skins->GetSkin("farmer", NpcType::HUMAN);
    EXPECT_EQ(skins->GetSkin("farmer", NpcType::HUMAN), farmer);
    EXPECT_EQ(skins->GetSkin("farmer", NpcType::HUMAN, true), farmer);  // unlit has no effect
    // The third argument is unlit and the fourth is grey. Grey has a cache entry of its own but
    // shares the texture with the coloured skin.
    auto grey = skins->GetSkin("farmer", NpcType::HUMAN, false, true);
    EXPECT_NE(grey, farmer);
    EXPECT_FLOAT_EQ(grey->GetFloat("_Grayscale"), 1.0f);
    EXPECT_EQ(grey->GetTexture("_MainTex"), farmer->GetTexture("_MainTex"));  // one picture
    ASSERT_NE(farmer->GetTexture("_MainTex"), nullptr);
    EXPECT_GT(farmer->GetTexture("_MainTex")->Width(), 0);

    auto cat = skins->GetSkin("ginger_cat", NpcType::CAT);
    auto cow = skins->GetSkin("cow", NpcType::COW);
    ASSERT_NE(cat->GetTexture("_MainTex"), nullptr);
    ASSERT_NE(cow->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(SkinMaterials::TexturePath("cow", NpcType::COW), "Textures/Skins/cow/cow");
    EXPECT_EQ(SkinMaterials::TexturePath("cat", NpcType::CAT), "Textures/Skins/cat/cat");
    // The kind is part of the key: a cache by name alone would give a human called cat the
    // animal's material.
    EXPECT_NE(skins->GetSkin("cat", NpcType::CAT), skins->GetSkin("cat", NpcType::HUMAN));
}

TEST_F(SkinMaterialsTest, NamesFromOutsideAreLookedUpAsPlainSkinNamesOnly) {
    // Created before the first lookup, because it has to be listening when the warning is logged.
    tests::LogCapture log;
    auto plain = skins->locationMaterials[0].npc->GetTexture("_MainTex");  // the base's own, not a skin
    for (const char* name : {"../skins", "cat/ginger_cat", "/etc/passwd", "", "farmer.png", "C:\\x"}) {
        EXPECT_EQ(SkinMaterials::TexturePath(name, NpcType::HUMAN), "") << name;
        // A refused name still yields a usable material with the base's picture, so the caller has
        // no null to handle.
        auto material = skins->GetSkin(name, NpcType::HUMAN);
        ASSERT_NE(material, nullptr) << name;
        EXPECT_EQ(material->GetTexture("_MainTex"), plain) << name << ": no picture from outside the skins";
        EXPECT_EQ(skins->GetSkin(name, NpcType::HUMAN), material) << name << ": cached like any other";
    }
    // This name is well formed, so it does get a path. The load then fails, the path is logged as
    // a warning and the base's picture stays.
    auto missing = skins->GetSkin("nobody_at_all", NpcType::HUMAN);
    EXPECT_EQ(missing->GetTexture("_MainTex"), plain);
    EXPECT_TRUE(log.Contains(engine::LogLevel::WARNING, "Textures/Skins/nobody_at_all"));
}

TEST_F(SkinMaterialsTest, TheListOfALayoutWinsOverItsTypeAndBonusFloorsGetNone) {
    // Stops here if the table was not loaded; otherwise the at calls below would throw.
    ASSERT_FALSE(skins->layoutSkins.layouts.empty());
    EXPECT_EQ(skins->GetForLayout(0, "hall"), skins->layoutSkins.layouts.at("hall"));
    // This layout has no list of its own, so the one for type 0 is used.
    EXPECT_EQ(skins->GetForLayout(0, "dormitory"), skins->layoutSkins.types.at(0));
    EXPECT_EQ(skins->GetForLayout(3, "diner"), skins->layoutSkins.types.at(3));
    // Negative types have no list to fall back on, but the layout's name is still looked up first:
    // duck has its own list and gets it, while cake gets an empty one.
    EXPECT_TRUE(skins->GetForLayout(-1, "cake").empty());
    EXPECT_TRUE(skins->GetForLayout(-2, "pizza").empty());
    EXPECT_EQ(skins->GetForLayout(-1, "duck"), skins->layoutSkins.layouts.at("duck"));
    // Neither the type nor the layout is known, and the answer is an empty list, not an exception.
    EXPECT_TRUE(skins->GetForLayout(99, "nowhere").empty());
}

TEST_F(SkinMaterialsTest, TheMoonsColourSetUsesItsMaterialWhileGreySkinsKeepTheEarths) {
    // Both are fetched while location 0 is loaded, to have pointers to compare after the change.
    auto earthGrey = skins->GetSkin("guide", NpcType::HUMAN, false, true);
    auto earth = skins->GetSkin("guide", NpcType::HUMAN);
    skins->LoadLocationSkins(1);
    auto moon = skins->GetSkin("guide", NpcType::HUMAN);
    EXPECT_NE(moon, earth);
    EXPECT_FLOAT_EQ(moon->GetFloat("_Location"), 1.0f);
    // The same pointer as before the load: only the coloured lookup follows the location.
    EXPECT_EQ(skins->GetSkin("guide", NpcType::HUMAN, false, true), earthGrey);
    EXPECT_FLOAT_EQ(earthGrey->GetFloat("_Location"), 0.0f);
    // Loading a location makes the skins of its table at once: every type's and layout's people.
    EXPECT_NE(skins->GetSkin(skins->layoutSkins.types.at(7).front(), NpcType::HUMAN)->GetTexture("_MainTex"), nullptr);
}

}  // namespace
}  // namespace game
