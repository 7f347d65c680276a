// Panels as data: what a panel file builds, and how a file at fault is reported.
#include <gtest/gtest.h>

#include "engine/render/Image.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/PanelFile.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/TextStyleFile.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::JsonValue;

// Builds interface trees from JSON written into the tests and checks the objects, their layout and
// the errors. The fixture supplies what a panel refers to by name: a sprite atlas, localized words
// and other panel files. The text goes through parsing and FromJson into Build, which looks those
// names up through the context, so they must be in place before Build is called. Faults come out
// as a PanelError whose wording is compared in full. Text styles and the change of language use
// the same kind of lookup.
class PanelFileTest : public UiFixture {
protected:
    // Registers the one sprite that panels here can name, "test/plate", and points the context's
    // lookups at the fixture's own maps. The lookups read the maps when they are called, so a test
    // may add entries up to the moment it builds.
    PanelFileTest() {
        engine::Sprite plate;
        plate.name = "plate";
        plate.rect = {0, 0, 4, 4};
        plate.border = {1, 1, 1, 1};
        engine::SpriteAtlas::Register(std::make_shared<engine::SpriteAtlas>(
            "test", std::make_shared<engine::Texture>(engine::Image(4, 4)), std::vector<engine::Sprite>{plate}));
        // Null stands for an unknown key. A found word is returned as a pointer into the map, so
        // it is valid only while that entry stays.
        context.text = [this](const std::string& key) -> const std::string* {
            auto found = words.find(key);
            return found == words.end() ? nullptr : &found->second;
        };
        context.panel = [this](const std::string& name) {
            auto found = files.find(name);
            // The message of this exception ends up in the panel's own error: an include of 'none'
            // is reported with "(missing)" behind it.
            if (found == files.end()) throw std::runtime_error("missing");
            return found->second;
        };
    }
    // The registry is shared by the whole process, so the atlas would otherwise still be
    // registered for the tests that follow.
    ~PanelFileTest() override { engine::SpriteAtlas::ClearRegistry(); }

    // The name "test" appears in errors as "UI/Panels/test". Without a parent the tree is built
    // under the fixture's root.
    engine::GameObject* Build(const std::string& json, engine::GameObject* parent = nullptr) {
        return engine::PanelFile::FromJson(JsonValue::parse(json), "test").Build(scene, parent ? parent : root, context);
    }
    // Turns a failed build into its message. A build that succeeds gives "no error", which matches
    // none of the expected messages, and an exception of another type passes through and fails the
    // test.
    std::string ErrorOf(const std::string& json) {
        try {
            Build(json);
        } catch (const engine::PanelError& error) {
            return error.what();
        }
        return "no error";
    }

    std::map<std::string, std::string> words = {{"close", "Close"}, {"title", "Shop"}};
    std::map<std::string, JsonValue> files;
    engine::PanelContext context;
};

TEST_F(PanelFileTest, NodesAreLaidOutByNamedAnchorsMarginsAndSizes) {
    engine::GameObject* panel = Build(R"({"root": {
        "name": "Popup", "rect": {"anchor": "center", "size": [900, 1200]},
        "image": {"sprite": "test/plate", "type": "sliced", "color": "#FFF8EC"},
        "children": [
            {"name": "Title", "rect": {"stretch": "horizontal", "anchor": "top", "margins": [40, 0, 40, 0],
                                       "size": [0, 120], "position": [0, -30]},
             "text": {"key": "title", "size": 64, "align": "center", "font": "bold"}},
            {"name": "Close", "rect": {"anchor": "top-right", "position": [-20, -20], "size": [130, 130]},
             "image": {}, "button": true},
            {"name": "Body", "rect": {"stretch": "both", "margins": [30, 30, 30, 180]}, "active": false}
        ]}})");
    canvas->Rebuild();
    // An empty path stands for the panel itself; other paths are counted from the panel and leave
    // its own name out.
    auto screen = [&](const std::string& path) {
        engine::GameObject* node = path.empty() ? panel : panel->Find(path);
        return node->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    EXPECT_EQ(panel->Name(), "Popup");
    // The popup is centred in 1125 by 2000: (1125 - 900) / 2 = 112.5 and (2000 - 1200) / 2 = 400,
    // which puts its right edge at 1012.5 and its top at 1600.
    EXPECT_EQ(screen("").min, glm::vec2(112.5f, 400));
    EXPECT_EQ(screen("Title").min, glm::vec2(152.5f, 1600 - 30 - 120));
    // Across the stretched axis the width comes from the margins, 900 - 40 - 40 = 820, while the
    // height is the size given.
    EXPECT_EQ(screen("Title").size, glm::vec2(820, 120));
    EXPECT_EQ(screen("Close").Max(), glm::vec2(1012.5f - 20, 1600 - 20)) << "the pivot follows the anchor";
    EXPECT_EQ(screen("Body").min, glm::vec2(142.5f, 430));
    // Margins run left, bottom, right, top: the second one lifts the lower edge to 430, and the
    // height is 1200 - 30 - 180 = 990. The node is inactive and still has its place worked out.
    EXPECT_EQ(screen("Body").size, glm::vec2(840, 990));
    EXPECT_FALSE(panel->Find("Body")->ActiveSelf());
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::Text>()->GetText(), "Shop");
    EXPECT_EQ(panel->Find("Title")->GetComponent<engine::LocalizedText>()->key, "title");
    EXPECT_TRUE(panel->Find("Close")->GetComponent<engine::Button>());
}

TEST_F(PanelFileTest, ControlsAreJoinedToTheNodesTheyNameAndIncludesBringTheirOwnTree) {
    // The included file must be in the map before the build asks for it. Its root takes the name
    // and rectangle of the node that includes it, so it is found as "Sound" below.
    files["switch"] = JsonValue::parse(R"({"root": {"name": "Switch", "rect": {"size": [200, 100]}, "image": {},
        "toggle": {"on": true, "onGraphic": "Knob", "group": ""}, "toggleGroup": {"allowSwitchOff": true},
        "children": [{"name": "Knob"}]}})");
    engine::GameObject* panel = Build(R"({"root": {"name": "Settings", "children": [
        {"name": "Sound", "include": "switch", "rect": {"anchor": "bottom-left", "position": [100, 100], "size": [200, 100]}},
        {"name": "Volume", "rect": {"anchor": "bottom-left", "position": [100, 400], "size": [800, 60]}, "image": {},
         "slider": {"min": 0, "max": 10, "whole": true, "value": 4, "fill": "Volume/Fill"},
         "children": [{"name": "Fill"}]},
        {"name": "List", "rect": {"anchor": "bottom-left", "position": [0, 600], "size": [600, 400]}, "mask": true,
         "scroll": {"content": "List/Content"}, "children": [{"name": "Content", "rect": {"stretch": "horizontal",
         "anchor": "top", "size": [0, 1000]}}]}
    ]}})");
    auto* toggle = panel->Find("Sound")->GetComponent<engine::Toggle>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->onGraphic, panel->Find("Sound/Knob")) << "paths of an included file start at its root";
    EXPECT_TRUE(toggle->IsOn());
    auto* slider = panel->Find("Volume")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), 4.0f);
    // 4 on a scale from 0 to 10 fills 0.4 of the track, so the starting value has reached the fill
    // without a touch.
    EXPECT_FLOAT_EQ(slider->fillRect->AnchorMax().x, 0.4f);
    EXPECT_EQ(panel->Find("List")->GetComponent<engine::ScrollView>()->content,
              panel->Find("List/Content")->GetComponent<engine::RectTransform>());
    Tap({150, 150});
    EXPECT_FALSE(toggle->IsOn()) << "the built switch takes taps";
    EXPECT_FALSE(toggle->onGraphic->ActiveSelf());
}

TEST_F(PanelFileTest, ATemplateIsBuiltToBeClonedAndItsCopiesAreLaidOutInTheirParent) {
    // A template is built without a parent; its position and size only turn into a place on screen
    // once a copy hangs under the root.
    engine::GameObject* prefab = engine::PanelFile::FromJson(
        JsonValue::parse(R"({"root": {"name": "Coin", "rect": {"anchor": "bottom-left", "position": [10, 20], "size": [70, 70]},
                             "image": {"sprite": "test/plate"}}})"), "coin").BuildTemplate(scene, context);
    EXPECT_TRUE(prefab->IsTemplate());
    engine::GameObject* copy = scene.Instantiate(*prefab, root);
    canvas->Rebuild();
    // The copy is live at once, with no call to switch it on, although it comes from a template.
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->GetComponent<engine::RectTransform>()->ScreenRect().min, glm::vec2(10, 20));
}

// One faulty panel and the exact error it must give. The first text names the case in test output.
struct FaultCase {
    const char* what;
    const char* json;
    const char* message;  // the error names the file, the node and the field
};

// GoogleTest finds this by the type's namespace, so it has to stay beside FaultCase. Without it a
// failing case would be printed as the raw bytes of its pointers.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.what; }

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class PanelFaultTest : public PanelFileTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PanelFaultTest, AFileAtFaultNamesTheFileTheNodeAndTheFieldAndLeavesNothingBuilt) {
    // Includes itself, and matters only to the case that names "loop"; the other cases leave it
    // untouched.
    files["loop"] = JsonValue::parse(R"({"root": {"name": "Loop", "children": [{"name": "Again", "include": "loop"}]}})");
    const FaultCase& c = GetParam();
    int before = scene.ObjectCount();
    EXPECT_EQ(ErrorOf(c.json), c.message) << c.what;
    // Gives objects destroyed by the failed build a frame to leave the scene before they are
    // counted.
    Frames(1);
    EXPECT_EQ(scene.ObjectCount(), before) << c.what;
}

// Messages give the file, the node's path from the root and the field, with a dot before a field
// inside a part, as in text.colour. Two cases name no node: a file without a root, and the
// circular include, which is reported against "loop" and not against the file that was built. The
// margins case fails over the 2 and 4 on the vertical axis; zeros there are accepted, as the Title
// node of the layout test shows.
INSTANTIATE_TEST_SUITE_P(
    Faults, PanelFaultTest,
    ::testing::Values(
        FaultCase{"a misspelt field", R"({"root": {"name": "A", "children": [{"name": "B", "imgae": {}}]}})",
                  "UI/Panels/test: node 'A/B': imgae: unknown field"},
        FaultCase{"a misspelt part field", R"({"root": {"name": "A", "text": {"key": "close", "colour": "#fff"}}})",
                  "UI/Panels/test: node 'A': text.colour: unknown field"},
        FaultCase{"a missing sprite", R"({"root": {"name": "A", "image": {"sprite": "test/plat"}}})",
                  "UI/Panels/test: node 'A': image.sprite: no sprite 'plat' in atlas 'test'"},
        FaultCase{"a missing atlas", R"({"root": {"name": "A", "image": {"sprite": "nothing/plate"}}})",
                  "UI/Panels/test: node 'A': image.sprite: no sprite 'plate' in atlas 'nothing'"},
        FaultCase{"an unknown key", R"({"root": {"name": "A", "children": [{"name": "L", "text": {"key": "clsoe"}}]}})",
                  "UI/Panels/test: node 'A/L': text.key: no localized text for 'clsoe'"},
        FaultCase{"a bad colour", R"({"root": {"name": "A", "image": {"color": "#12"}}})",
                  "UI/Panels/test: node 'A': image.color: '#12' is no colour (#RGB, #RGBA, #RRGGBB or #RRGGBBAA)"},
        FaultCase{"a bad word", R"({"root": {"name": "A", "rect": {"anchor": "middle"}}})",
                  "UI/Panels/test: node 'A': rect.anchor: 'middle' is no point (center, top, bottom, left, right, "
                  "top-left, top-right, bottom-left, bottom-right or [x, y])"},
        FaultCase{"two siblings of one name", R"({"root": {"name": "A", "children": [{"name": "B"}, {"name": "B"}]}})",
                  "UI/Panels/test: node 'A/B': name: a sibling has the same name"},
        FaultCase{"a node without a name", R"({"root": {"name": "A", "children": [{"rect": {}}]}})",
                  "UI/Panels/test: node 'A/': name: every node needs a name"},
        FaultCase{"a reference to no node", R"({"root": {"name": "A", "scroll": {"content": "Content"}}})",
                  "UI/Panels/test: node 'A': scroll.content: no node 'Content' below 'A'"},
        FaultCase{"margins on a fixed axis", R"({"root": {"name": "A", "rect": {"stretch": "horizontal", "margins": [1, 2, 3, 4]}}})",
                  "UI/Panels/test: node 'A': rect.margins: margins on an axis the anchors do not stretch"},
        FaultCase{"a missing include", R"({"root": {"name": "A", "children": [{"name": "B", "include": "none"}]}})",
                  "UI/Panels/test: node 'A/B': include: no panel 'none' (missing)"},
        FaultCase{"an include of itself", R"({"root": {"name": "A", "children": [{"name": "B", "include": "loop"}]}})",
                  "UI/Panels/loop: includes 'UI/Panels/loop', which includes it again"},
        FaultCase{"an unknown font", R"({"root": {"name": "A", "text": {"text": "1", "font": "serif"}}})",
                  "UI/Panels/test: node 'A': text.font: no font 'serif' (regular, bold)"},
        FaultCase{"no root", R"({"node": {}})", "UI/Panels/test: no \"root\" node"}));

TEST_F(PanelFileTest, TextsOfKeysAreWrittenAgainInANewLanguage) {
    engine::GameObject* panel = Build(R"({"root": {"name": "P", "children": [
        {"name": "A", "text": {"key": "close"}}, {"name": "B", "active": false, "text": {"key": "title"}}]}})");
    std::map<std::string, std::string> russian = {{"close", "Закрыть"}, {"title", "Магазин"}};
    // Works from the key that each text keeps beside its words, so the panel need not be built
    // again. The pointers handed back lead into the local map, which outlives the call.
    std::string unknown = engine::LocalizedText::Relocalize(*panel, [&](const std::string& key) -> const std::string* {
        auto found = russian.find(key);
        return found == russian.end() ? nullptr : &found->second;
    });
    EXPECT_EQ(unknown, "");
    EXPECT_EQ(panel->Find("A")->GetComponent<engine::Text>()->GetText(), "Закрыть");
    EXPECT_EQ(panel->Find("B")->GetComponent<engine::Text>()->GetText(), "Магазин") << "inactive ones too";
}

TEST_F(PanelFileTest, TextStylesAreDataAndPanelsNameThem) {
    // The style has to be registered before the panel is built, because the panel only names it;
    // size, font and alignment below all come from the style.
    engine::TextStyleFile::Register(JsonValue::parse(R"({"counter": {"size": 60, "font": "bold", "align": "right"}})"),
                                    "UI/styles", context);
    engine::GameObject* panel = Build(R"({"root": {"name": "Coins", "text": {"style": "counter", "text": "0", "sample": "888.88 M"}}})");
    auto* text = panel->GetComponent<engine::Text>();
    EXPECT_EQ(text->fontSize, 60.0f);
    EXPECT_EQ(text->align, engine::TextAlign::RIGHT);
    // The fixture sets no font lookup of its own, so the default one gives the font to compare
    // with.
    EXPECT_EQ(text->font, engine::PanelContext::Defaults().font("bold"));
    EXPECT_EQ(ErrorOf(R"({"root": {"name": "A", "text": {"style": "countr", "text": "0"}}})"),
              "UI/Panels/test: node 'A': text.style: no text style 'countr'");
    try {
        engine::TextStyleFile::Register(JsonValue::parse(R"({"title": {"size": "big"}})"), "UI/styles", context);
        // Reached only if the bad size raised no error, so a silent acceptance fails the test
        // instead of passing unnoticed.
        ADD_FAILURE() << "a style with a bad size was taken";
    } catch (const engine::PanelError& error) {
        // Here the file name is used just as it was passed in, and the style takes the place of
        // the node in the message.
        EXPECT_STREQ(error.what(), "UI/styles: style 'title': size: expected a number");
    }
}

}  // namespace
}  // namespace uitest
