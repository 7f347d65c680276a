/*
 * Checks how JSON text is read into plain structs and how failures are worded. Each struct lists
 * its fields in ReadJson, and the reader fills them by name, going down into nested records,
 * arrays and maps. Errors must carry the source name and the full path of the field, so many tests
 * compare whole messages. The last tests use the parser and the reader directly, without a record.
 */
#include "engine/core/Json.h"

#include <map>
#include <optional>

#include <gtest/gtest.h>

using engine::Json;
using engine::JsonError;
using engine::JsonMap;
using engine::JsonReader;

namespace {

// Read from its number in the text, so 2 becomes WATER.
enum class Kind { PLAIN = 0, GLASS = 1, WATER = 2 };

struct Tier {
    std::string name;
    std::vector<int> order;
    // Read returns something that can be read from again, which allows the chain; an absent field
    // keeps its value.
    void ReadJson(const JsonReader& r) { r.Read("name", name).Read("order", order); }
};

// Holds one field of each supported kind. The scalar defaults are mostly non-zero, so a field
// wrongly reset to zero cannot pass for one left alone.
struct Palette {
    std::string name = "default";
    int level = 7;
    float weight = 0.5f;
    bool locked = true;
    Kind kind = Kind::PLAIN;
    std::optional<int> bonus;
    std::vector<Tier> tiers;
    // Keeps the keys in file order, while the std::map below sorts them.
    JsonMap<int> counts;
    std::map<std::string, float> scales;
    void ReadJson(const JsonReader& r) {
        r.Read("name", name).Read("level", level).Read("weight", weight).Read("locked", locked).Read("kind", kind);
        r.Read("bonus", bonus).Read("tiers", tiers).Read("counts", counts).Read("scales", scales);
    }
};

// Expects reading `text` into a Palette to fail with exactly `message`.
void ExpectError(const std::string& text, const std::string& message) {
    Palette palette;
    try {
        Json::ReadInto(text, "palettes", palette);
        // Reached only when nothing was thrown; a wrong exception type escapes and fails the test
        // as well.
        ADD_FAILURE() << "accepted " << text;
    } catch (const JsonError& error) {
        EXPECT_EQ(std::string(error.what()), message) << text;
    }
}

} // namespace

TEST(JsonRecords, FillsFieldsByNameAndLeavesMissingOnesAtDefaults) {
    Palette palette;
    // Unknown keys are skipped, even with nested content.
    Json::ReadInto(R"({"level": 3, "kind": 2, "unknown": {"deep": [1, 2]}, "bonus": 9})", "palettes", palette);
    EXPECT_EQ(palette.level, 3);
    EXPECT_EQ(palette.kind, Kind::WATER);
    EXPECT_EQ(palette.bonus, 9);
    EXPECT_EQ(palette.name, "default");
    EXPECT_FLOAT_EQ(palette.weight, 0.5f);
    EXPECT_TRUE(palette.locked);
    EXPECT_TRUE(palette.tiers.empty());

    Palette nulls;
    Json::ReadInto(R"({"name": null, "level": null})", "palettes", nulls);
    EXPECT_EQ(nulls.name, "default"); // null counts as absent
    EXPECT_EQ(nulls.level, 7);
}

TEST(JsonRecords, NestedRecordsArraysAndMapsKeepFileOrder) {
    Palette palette;
    Json::ReadInto(R"({
        "tiers": [{"name": "wood", "order": [3, 1, 2]}, {"name": "stone"}],
        "counts": {"zeta": 1, "alpha": 2, "mid": 3},
        "scales": {"b": 1.5, "a": 2},
        "weight": 2
    })", "palettes", palette);
    ASSERT_EQ(palette.tiers.size(), 2u);
    // The numbers are deliberately unsorted, so any reordering would show.
    EXPECT_EQ(palette.tiers[0].order, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(palette.tiers[1].name, "stone");
    EXPECT_TRUE(palette.tiers[1].order.empty());
    const JsonMap<int> expected = {{"zeta", 1}, {"alpha", 2}, {"mid", 3}};
    EXPECT_EQ(palette.counts, expected);
    EXPECT_FLOAT_EQ(palette.scales.at("a"), 2.0f);
    EXPECT_FLOAT_EQ(palette.weight, 2.0f); // an integer is a fine float

    // The parsed value itself keeps keys in file order, also after a dump.
    const engine::JsonValue value = Json::Parse(R"({"z": 1, "a": 2, "m": 3})", "order");
    // Sorted keys would give a, m, z here.
    EXPECT_EQ(value.dump(), R"({"z":1,"a":2,"m":3})");
}

TEST(JsonRecords, WrongShapesNameTheFileAndTheFieldPath) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Paths grow with depth: an index in brackets for arrays, a dot and the key for records and
    // maps. So the text "2" in the second tier's list is reported at 'tiers[1].order[1]', counting
    // from 0. 3000000000 is a whole number but above the int limit of 2147483647, hence a range
    // error instead of a type error. With a wrong top-level value there is no field to name.
    for (const Case& c : {
             Case{R"({"tiers": {"name": "x"}})", "palettes: field 'tiers': expected array, got object"},
             Case{R"({"tiers": [{"order": "3"}]})", "palettes: field 'tiers[0].order': expected array, got string"},
             Case{R"({"tiers": [{}, {"order": [1, "2"]}]})", "palettes: field 'tiers[1].order[1]': expected integer, got string"},
             Case{R"({"counts": {"a": 1, "b": true}})", "palettes: field 'counts.b': expected integer, got boolean"},
             Case{R"({"level": 2.5})", "palettes: field 'level': expected integer, got 2.5"},
             Case{R"({"level": 3000000000})", "palettes: field 'level': value 3000000000 out of range"},
             Case{R"({"locked": 1})", "palettes: field 'locked': expected boolean, got number"},
             Case{R"({"name": 5})", "palettes: field 'name': expected string, got number"},
             Case{R"([1, 2])", "palettes: expected object, got array"},
         }) {
        ExpectError(c.text, c.message);
    }
}

TEST(JsonRecords, WholeNumbersWrittenAsFloatsReadAsIntegers) {
    Palette palette;
    Json::ReadInto(R"({"level": 4.0})", "palettes", palette);
    EXPECT_EQ(palette.level, 4);
    // Eight bits hold 0 to 255, so 256 and -1 lie just outside at either end and must throw
    // instead of wrapping round.
    uint8_t small = 0;
    EXPECT_THROW(Json::Read(Json::Parse(R"({"v": 256})", "t"), "v", small), JsonError);
    EXPECT_THROW(Json::Read(Json::Parse(R"({"v": -1})", "t"), "v", small), JsonError);
}

TEST(JsonParse, MalformedTextNamesTheSource) {
    // Cut short, trailing garbage, and a number no double can hold.
    for (const char* text : {"{\"a\": [1, 2}", "{} x", "[1e99999]", "", "\xff\xfe"}) {
        try {
            Json::Parse(text, "layouts");
            ADD_FAILURE() << "accepted " << text;
        } catch (const JsonError& error) {
            // rfind with position 0 tests for a prefix; the rest of the message is left open.
            EXPECT_EQ(std::string(error.what()).rfind("layouts: malformed JSON", 0), 0u) << error.what();
        }
    }
}

TEST(JsonReaderApi, RequireAndChild) {
    const engine::JsonValue value = Json::Parse(R"({"inner": {"n": 1}, "list": []})", "blocks");
    const JsonReader reader(value, "blocks");
    int n = 0;
    // The child reader remembers where it came from, which is why the error below names 'inner.m'
    // and not just 'm'.
    reader.Child("inner").Require("n", n);
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(reader.Has("list"));
    // Has looks only at its own level; n sits inside inner.
    EXPECT_FALSE(reader.Has("n"));
    try {
        // Unlike Read, Require treats a missing field as an error.
        reader.Child("inner").Require("m", n);
        FAIL();
    } catch (const JsonError& error) {
        EXPECT_STREQ(error.what(), "blocks: field 'inner.m': missing");
    }
    // The key exists, but an array is not a record to step into.
    EXPECT_THROW(reader.Child("list"), JsonError);
    EXPECT_THROW(reader.Child("absent"), JsonError);
}
