/*
 * Checks how Dict packs cell coordinates into keys, what storing an empty block does, and in which
 * order ForEach visits the entries. The tests fill a map with named blocks and compare the names
 * that come back.
 */
#include "game/foundation/Dict.h"

#include <gtest/gtest.h>

namespace game {
namespace {

BlockInfo Named(const std::string& name) {
    return BlockInfo(std::make_shared<MeshBlock>(), BlockType{}, name, false);
}

std::vector<std::string> Names(const Dict& map) {
    std::vector<std::string> names;
    map.ForEach([&names](int, const BlockInfo& block) { names.push_back(block.name); });
    return names;
}

TEST(Dict, TwoKeyFormsNameDifferentCells) {
    Dict map;
    map.Set(3, 4, Named("flat"));
    EXPECT_EQ(map.Get(3, 4).name, "flat");
    EXPECT_FALSE(map.Get(3, 0, 4).HasBlock()) << "(3, 0, 4) packs to 3 << 10 | 4, another key";
    // The flat form gives 3 * 32 + 4 = 100 and the three-part form 3076, so a block must be read
    // back with the form that stored it.
    EXPECT_EQ(Dict::Key(3, 4), 3 * 32 + 4);
    EXPECT_EQ(Dict::Key(3, 0, 4), 3 * 1024 + 4);
}

TEST(Dict, EmptyValuesRemoveOnlyInTheFlatForm) {
    Dict map;
    map.Set(1, 2, Named("tile"));
    map.Set(1, 2, BlockInfo{});
    EXPECT_FALSE(map.ContainsKey(Dict::Key(1, 2)));
    // The three-part form keeps the empty value, so the key exists although the cell has no block.
    map.Set(1, 0, 2, BlockInfo{});
    EXPECT_TRUE(map.ContainsKey(Dict::Key(1, 0, 2)));
    EXPECT_FALSE(map.Get(1, 0, 2).HasBlock());
}

TEST(Dict, KeepsFirstInsertionOrderThroughReplaceAndRemove) {
    Dict map;
    for (int i = 0; i < 100; ++i) map.Set(i / 30, i % 30, Named("b" + std::to_string(i)));
    map.Set(0, 1, Named("replaced"));
    for (int i = 2; i < 90; ++i) map.Remove(i / 30, i % 30);  // enough removals to compact
    // Cell (0, 5) held b5 until the removal, so it counts as a new entry and moves to the end,
    // while the replaced b1 kept its place.
    map.Set(0, 5, Named("again"));
    std::vector<std::string> expect{"b0", "replaced"};
    for (int i = 90; i < 100; ++i) expect.push_back("b" + std::to_string(i));
    expect.push_back("again");
    EXPECT_EQ(Names(map), expect);
    EXPECT_EQ(map.Get(3, 5).name, "b95");
}

TEST(Dict, NegativeCellsAreNeverKeys) {
    Dict map;
    // Reading a negative cell gives an empty block; writing one throws and stores nothing.
    EXPECT_FALSE(map.Get(-1, 3).HasBlock());
    EXPECT_THROW(map.Set(-1, 0, 3, Named("x")), std::out_of_range);
    EXPECT_THROW(map.Set(2, -3, Named("x")), std::out_of_range);
    EXPECT_EQ(map.Count(), 0u);
}

}  // namespace
}  // namespace game
