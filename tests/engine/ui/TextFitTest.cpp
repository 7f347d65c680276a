// Measuring whether texts fit their boxes, for the check that every label fits in every language.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextSample.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// Checks that TextFit compares the room a text needs with its rectangle, for one text through
// Check and for a tree of objects through Walk. Label builds a text under the fixture's canvas or
// a given parent, so the tests vary only box, words and wrapping. The constructor sets the
// resource root before any text is made.
class TextFitTest : public UiFixture {
protected:
    TextFitTest() { engine::Resources::SetRoot(BS_RESOURCE_DIR); }

    engine::Text* Label(const std::string& name, glm::vec2 size, const std::string& words, bool wrap,
                        engine::GameObject* parent = nullptr) {
        engine::GameObject* object = scene.CreateObject(name, parent ? parent : root);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        auto* text = object->AddComponent<engine::Text>();
        text->fontSize = 40;
        text->wrap = wrap;
        text->SetText(words);
        return text;
    }
};

TEST_F(TextFitTest, ALabelThatIsTooWideOrTooTallIsReportedWithWhatItNeeds) {
    engine::Text* wide = Label("Price", {200, 60}, "COLLECT EVERYTHING", false);
    std::optional<engine::TextOverflow> overflow = engine::TextFit::Check(*wide);
    ASSERT_TRUE(overflow);
    EXPECT_GT(overflow->needed.x, 200.0f);
    EXPECT_EQ(overflow->box, glm::vec2(200, 60));
    // Only the box changes here, so Check has to read the rectangle afresh on each call.
    wide->GetComponent<engine::RectTransform>()->SetSizeDelta({600, 60});
    EXPECT_FALSE(engine::TextFit::Check(*wide));

    engine::Text* tall = Label("Body", {300, 60}, "one two three four five six seven", true);
    ASSERT_TRUE(engine::TextFit::Check(*tall)) << "wrapped onto more lines than the box holds";
    tall->GetComponent<engine::RectTransform>()->SetSizeDelta({300, 400});
    EXPECT_FALSE(engine::TextFit::Check(*tall));
    // The box is now tall enough for seven short words, so what gets reported is the split word
    // and not the height.
    tall->SetText("Unbreakablelongwordthatsplits");
    overflow = engine::TextFit::Check(*tall);
    ASSERT_TRUE(overflow) << "a word longer than the line would be cut";
    EXPECT_EQ(overflow->text, "Unbreakablelongwordthatsplits");
    EXPECT_EQ(tall->GetText(), "Unbreakablelongwordthatsplits") << "measuring leaves the text as it was";
}

TEST_F(TextFitTest, ATextFilledAtRunTimeIsMeasuredWithItsSampleAndTheWalkNamesPaths) {
    engine::GameObject* panel = scene.CreateObject("Panel", root);
    panel->AddComponent<engine::RectTransform>()->Stretch();
    engine::Text* coins = Label("Coins", {150, 60}, "0", false, panel);
    EXPECT_FALSE(engine::TextFit::Check(*coins));
    // The same box holds "0" but not the sample, so a report here proves the sample was measured
    // in place of the current text.
    coins->GetGameObject().AddComponent<engine::TextSample>()->sample = "888.88 M";
    // This label fits and is inactive, so it must add no entry to the walk.
    Label("Fine", {600, 60}, "OK", false, panel)->GetGameObject().SetActive(false);
    std::vector<engine::TextOverflow> found = engine::TextFit::Walk(*panel);
    ASSERT_EQ(found.size(), 1u);
    // Paths start below the object the walk was given, so "Panel" is not part of them.
    EXPECT_EQ(found[0].path, "Coins");
    EXPECT_EQ(found[0].text, "888.88 M");
    EXPECT_EQ(coins->GetText(), "0");
    EXPECT_NE(engine::TextFit::Describe(found[0]).find("Coins: '888.88 M' needs "), std::string::npos);
}

}  // namespace
}  // namespace uitest
