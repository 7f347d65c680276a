// The interface's atlases as the game loads them: every icon the characters' bonus lines name in
// rich text is a picture of the "default" atlas, and an atlas shorter than the interface needs
// stops the start with its name.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "game/foundation/CharacterInfo.h"
#include "game/foundation/Controller.h"
#include "game/foundation/Localization.h"
#include "game/foundation/LocalizationHelper.h"
#include "game/ui/InterfaceSprites.h"

namespace game {
namespace {

// Needs no scene or canvas: the tests only use the loaded atlases and the English phrases, so this
// builds on the plain test class.
class InterfaceSpritesTest : public ::testing::Test {
protected:
    InterfaceSpritesTest() {
        engine::Resources::SetRoot(BS_RESOURCE_DIR);
        localization.LoadTable(Localization::Lang::ENGLISH, engine::Resources::LoadJson("Localizations/english"));
        Controller::localization = &localization;
    }
    // The atlas registry is shared by the whole process, so it is emptied after each test;
    // otherwise the five-picture "default" atlas of the second test could be met by a later one.
    ~InterfaceSpritesTest() override {
        Controller::localization = nullptr;
        InterfaceSprites::Clear();
        engine::SpriteAtlas::ClearRegistry();
        engine::Resources::SetRoot({});
    }

    Localization localization;
};

TEST_F(InterfaceSpritesTest, EveryBonusLinesIconIsAPictureOfTheDefaultAtlas) {
    InterfaceSprites::Load();
    std::shared_ptr<engine::SpriteAtlas> atlas = engine::SpriteAtlas::Lookup("default");
    ASSERT_NE(atlas, nullptr);
    // Captures the digits of a rich-text tag: "<sprite=7>" yields "7", which becomes the atlas
    // index 7.
    const std::regex tag(R"(<sprite=(\d+)>)");
    std::set<int> named;
    for (CharacterBoost bonus : {CharacterBoost::GLOBAL_SPEED_BOOST, CharacterBoost::SPEED_BOOST,
                                 CharacterBoost::MONEY_BOOST, CharacterBoost::HARD_CURRENCY,
                                 CharacterBoost::SOFT_CURRENCY}) {
        CharacterInfo info;
        info.bonus = bonus;
        info.floor = 2;
        const std::string line = LocalizationHelper::GetCharacterBonusPhrase(info, 3);
        // One line may hold several tags, so each match is visited. The iterators point into the
        // line, which therefore has to be a named string that outlives the loop.
        for (std::sregex_iterator it(line.begin(), line.end(), tag), end; it != end; ++it) {
            int index = std::stoi((*it)[1]);
            named.insert(index);
            const engine::Sprite* sprite = atlas->Get(index);
            // A fatal check, because the sprite is dereferenced right after it.
            ASSERT_NE(sprite, nullptr) << "<sprite=" << index << "> of " << line;
            EXPECT_GT(sprite->rect.z * sprite->rect.w, 0) << "<sprite=" << index << "> is an empty picture";
        }
    }
    // Comparing whole sets fails both on an icon no line names and on one outside the six; repeats
    // across lines collapse.
    EXPECT_EQ(named, (std::set<int>{5, 6, 7, 8, 9, 10})) << "the bonus lines name the six bonus icons";
    std::set<std::string> names;
    // If two indices led to pictures of the same name, this set would hold five names against six
    // indices.
    for (int index : named) names.insert(atlas->Get(index)->name);
    EXPECT_EQ(names.size(), named.size()) << "each bonus icon is a picture of its own";
}

TEST_F(InterfaceSpritesTest, ADefaultAtlasWithoutTheBonusIconsStopsTheStartNamingIt) {
    // Registered before loading, with 5 x 1 pictures: indices 0 to 4, all below the first bonus
    // icon, 5.
    engine::SpriteAtlas::Register(engine::SpriteAtlas::Grid("default", engine::Texture::Solid({255, 255, 255, 255}), 5, 1));
    try {
        InterfaceSprites::Load();
        // Reached only when loading did not throw.
        FAIL() << "a default atlas of 5 pictures was taken";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("Sprites/default"), std::string::npos) << error.what();
        // The highest bonus index is 10 and counting starts at 0, so the message has to ask for 11
        // pictures.
        EXPECT_NE(std::string(error.what()).find("11"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace game
