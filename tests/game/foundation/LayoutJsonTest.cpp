/*
 * Reads small JSON layout sources and checks either the resulting floor or the error text. A good
 * source goes through FromText, then through ToJson and FromJson, and also through the binary
 * LayoutFormat, and both paths must give back an equal floor. Faulty sources must raise
 * LayoutSourceError with a message that says where the fault lies.
 */
#include "game/foundation/LayoutJson.h"

#include <gtest/gtest.h>

#include "game/foundation/LayoutFormat.h"

namespace game {
namespace {

TEST(LayoutJson, SourceFillsDefaultsAndRoundTrips) {
    // The source leaves out the ceiling list, several y and d values and most mirror fields, so
    // the reader has to supply them. A null item must read as no item.
    Floor floor = LayoutJson::FromText(R"({"size": {"x": 3, "y": 2, "z": 3}, "walls": [1],
        "layout": {"floor": [{"id": 0, "x": 1, "z": 1}],
                   "doors": [{"id": 2, "x": 1, "z": 0, "d": 90, "i": null}],
                   "furniture": [{"id": 3, "x": 1, "y": 1, "z": 1, "xs": -1, "i": "lamp"}]}})",
                                       "tiny");
    EXPECT_EQ(floor.size, glm::ivec3(3, 2, 3));
    EXPECT_TRUE(floor.layout.ceiling.empty());
    EXPECT_EQ(floor.layout.doors.at(0).d, 90);
    EXPECT_FALSE(floor.layout.doors.at(0).i.has_value());
    EXPECT_EQ(floor.layout.furniture.at(0).i, std::optional<std::string>("lamp"));
    EXPECT_EQ(LayoutJson::FromJson(LayoutJson::ToJson(floor), "tiny"), floor);
    EXPECT_EQ(LayoutFormat::Decode(LayoutFormat::Encode(floor, "tiny"), "tiny"), floor);
}

TEST(LayoutJson, FaultsNameTheLayoutAndEntry) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"layout": {}})", "Layout 'bad': size"},
        {R"({"size": {"x": 3, "y": 2}})", "size: missing \"z\""},
        {R"({"size": {"x": 3, "y": 2, "z": 3}, "layout": {"floor": [{"id": 0, "x": 1}]}})",
         "floor[0]: missing \"z\""},
        {R"({"size": {"x": 3, "y": 2, "z": 3}, "layout": {"doors": [{"id": 0, "x": 1, "z": 0, "d": 1.5}]}})",
         "doors[0]: \"d\" is not an integer"},
        {R"({"size": {"x": 3, "y": 2, "z": 3}, "layout": {"bonus": {"id": 0}}})", "bonus: is not an array"},
        {R"({"size": {"x": 3, "y": 2, "z": 3}, "walls": ["a"]})", "walls[0]"},
        {R"({"size": {"x": 3, "y": 2, "z": 3}, "layout": {"stairs": [{"id": 0, "x": 1, "z": 0, "i": 7}]}})",
         "stairs[0]: \"i\" is not a string"},
        {R"({"size": )", "not valid JSON"},
    };
    // Messages are matched as substrings, so wording around them may change, but the path to the
    // fault, such as floor[0] with its zero-based index, may not.
    for (const Case& c : cases) {
        try {
            LayoutJson::FromText(c.text, "bad");
            ADD_FAILURE() << c.text << " was read";
        } catch (const LayoutSourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
