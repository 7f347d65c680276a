/*
 * Checks two number displays: a counter that writes its running total into the Text on its own
 * object and pops its scale, and a row of ten resource slots. The row is built from an amount
 * template and an icon template, then sizes itself from the slots it shows. Amounts reach the row
 * either as a whole list or one slot at a time, and the tests tell the two apart by whether the
 * slot's icon pops.
 */
#include <vector>

#include "game/ui/CounterText.h"
#include "game/ui/ResourceRow.h"
#include "game/ui/Scaler.h"
#include "tests/game/ui/HudFixture.h"

namespace game {
namespace {

class CountersTest : public HudFixture {};

TEST_F(CountersTest, ACounterShowsItsValueAndPopsForAFifthOfASecond) {
    engine::Text* coins = Label("Coins", {0, 1900}, {400, 80});
    coins->GetGameObject().AddComponent<Scaler>();
    auto* counter = coins->GetGameObject().AddComponent<CounterText>();
    engine::Text* gems = Label("Gems", {600, 1900}, {400, 80});
    gems->GetGameObject().AddComponent<Scaler>();
    auto* gemCounter = gems->GetGameObject().AddComponent<CounterText>(CounterText::Format::INTEGER);

    // Both counters start from zero: the default format shortens 1234567 to 1.23M, while INTEGER
    // writes the plain number.
    counter->Add(1234567);
    gemCounter->Add(42);
    EXPECT_EQ(coins->GetText(), "1.23M");
    EXPECT_EQ(gems->GetText(), "42");
    // Six frames of 1/64 s are about 0.094 s, less than half of the 0.2 s pop, so the scale is
    // still clearly above 1.
    Frames(6);
    float popped = coins->GetTransform().LocalScale().x;
    EXPECT_GT(popped, 1.05f);
    counter->Add(5);  // a pop during a pop starts again from 1.2
    Frames(1);
    // Had the old pop simply gone on, the scale would now be below `popped`; only a restart makes
    // it larger.
    EXPECT_GT(coins->GetTransform().LocalScale().x, popped);
    Seconds(0.25);
    EXPECT_FLOAT_EQ(coins->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(gems->GetTransform().LocalScale().x, 1.0f) << "never below its size";
}

class ResourceRowTest : public HudFixture {
protected:
    ResourceRowTest() {
        engine::RectTransform* top = Rect("Top", {0, 1700}, {1125, 300});
        engine::RectTransform* container = Rect("Resources", {0, 0}, {0, 150}, &top->GetGameObject());
        counterTemplate = scene.CreateTemplate("Amount");
        counterTemplate->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 50});
        counterTemplate->AddComponent<engine::Text>();
        iconTemplate = scene.CreateTemplate("Icon");
        iconTemplate->AddComponent<engine::RectTransform>()->SetSizeDelta({64, 64});
        iconTemplate->AddComponent<engine::UiImage>();
        row = container->GetGameObject().AddComponent<ResourceRow>();
        row->resourceCounterPrefab = counterTemplate;
        row->resourceIconPrefab = iconTemplate;
        // The templates must be set first, because this call builds the slots from them.
        row->SetupResourcesCounter();
    }
    float Width() const { return row->GetComponent<engine::RectTransform>()->SizeDelta().x; }

    engine::GameObject* counterTemplate = nullptr;
    engine::GameObject* iconTemplate = nullptr;
    ResourceRow* row = nullptr;
};

TEST_F(ResourceRowTest, SlotsSpreadOverTheParentAndTheRowGrowsToTheHighestShownSlot) {
    // The parent's width of 1125 gives 905 / 9, about 100.56 units from one slot to the next.
    const float w = (1125.0f - 220.0f) / 9.0f;
    EXPECT_FLOAT_EQ(row->ResourceCounterWidth(), w);
    ASSERT_EQ(row->Built(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(row->Item(i).IsShown()) << i;
    auto* text3 = row->Item(3).Text().GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(text3->AnchoredPosition().x, 60.0f + 3 * w);
    EXPECT_FLOAT_EQ(text3->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(Width(), 120.0f) << "with no slot shown the row holds the first one";
    row->SetResourcesCount(3);
    // The width is a slot's index times `w` plus 120, so this is about 421.7, which ends 60 past
    // the text of slot 3.
    EXPECT_FLOAT_EQ(Width(), 3 * w + 120.0f);
}

TEST_F(ResourceRowTest, AmountsAreWrittenAsNumberTextAndOnlyOneArrivingResourcePops) {
    // The dash marks each slot, so one the update skips can be told from one it writes.
    for (int i = 0; i < 10; ++i) row->Item(i).SetText("-");
    row->UpdateResources(std::vector<double>{1, 2, 3, 4, 5, 6, 7, 1500});
    EXPECT_EQ(row->Item(7).Text().GetText(), "1.5K");
    EXPECT_EQ(row->Item(8).Text().GetText(), "-") << "slots past the amounts are left alone";
    EXPECT_EQ(row->Item(9).Text().GetText(), "-");
    row->Item(2).Show();
    row->UpdateResource(2, 250);
    EXPECT_EQ(row->Item(2).Text().GetText(), "250");
    Frames(2);
    EXPECT_GT(row->Item(2).Icon().GetTransform().LocalScale().x, 1.0f);
    // Slot 7 got its amount from the whole list, which leaves its icon at rest.
    EXPECT_FLOAT_EQ(row->Item(7).Icon().GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace game
