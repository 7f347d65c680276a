/*
 * Exercises the static resource loader against a throwaway folder, so expected contents sit beside
 * the checks. SetUp fills the folder and points the shared root at it, the tests load by name
 * through Resources, and TearDown puts the earlier root back. Names that cannot be resolved must
 * raise ResourceError, and content that cannot be read as asked must raise JsonError.
 */
#include "engine/core/Resources.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::ResourceError;
using engine::Resources;

namespace {

// A small resource folder of our own, swapped in for the build's one while a test runs.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before SetRoot overwrites it: the root is static state, so TearDown needs this
        // value to keep later tests off the temporary folder.
        previous = Resources::Root();
        root.Write("cost_and_profit.txt", "1\t2\n");
        // The explicit length 3 keeps the zero byte; building the string from the literal alone
        // would stop there and store one byte instead of 1, 0, 255.
        root.Write("Floors/Layouts/Binary/hall.bytes", std::string("\x01\x00\xff", 3));
        // "b" stands before "a" so that sorted keys can be told apart from file order.
        root.Write("Localizations/english.json", R"({"b": "bee", "a": "ay"})");
        root.Write("README", "exact name");
        root.Write("broken.json", "{\"a\": ");
        Resources::SetRoot(root.Path());
    }
    void TearDown() override { Resources::SetRoot(previous); }

    tests::TempFolder root{"resources"};
    fs::path previous;
};

} // namespace

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    EXPECT_EQ(Resources::LoadText("cost_and_profit"), "1\t2\n");
    EXPECT_EQ(Resources::LoadBytes("Floors/Layouts/Binary/hall"), (std::vector<uint8_t>{1, 0, 255}));
    const auto json = Resources::LoadJson("Localizations/english");
    EXPECT_EQ(json.begin().key(), "b"); // file order kept
    EXPECT_EQ(Resources::LoadText("README"), "exact name");
    EXPECT_EQ(Resources::LoadText("cost_and_profit.txt"), "1\t2\n"); // an exact name with its extension works too
    EXPECT_TRUE(Resources::Exists("Localizations/english"));
    EXPECT_FALSE(Resources::Exists("Localizations/klingon"));
    EXPECT_FALSE(Resources::Exists("Floors")); // folders are not resources
}

TEST_F(ResourcesTest, MissingAndUnsafeNamesRaiseErrorsNamingThem) {
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{"Floors/Layouts/Binary/attic", "resource 'Floors/Layouts/Binary/attic': not found under"},
                          Case{"../etc/passwd", "resource '../etc/passwd': not a relative resource path"},
                          Case{"/etc/passwd", "resource '/etc/passwd': not a relative resource path"},
                          Case{"", "resource '': not a relative resource path"}}) {
        try {
            Resources::LoadText(c.name);
            ADD_FAILURE() << "loaded " << c.name;
        } catch (const ResourceError& error) {
            // rfind with position 0 can match only at the start, so this is a starts-with test;
            // the folder after "not found under" is left uncompared.
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
        EXPECT_FALSE(Resources::Exists(c.name));
    }
}

TEST_F(ResourcesTest, JsonResourceFillsRecordsAndNamesItInErrors) {
    engine::JsonMap<std::string> table;
    Resources::ReadJson("Localizations/english", table);
    EXPECT_EQ(table, (engine::JsonMap<std::string>{{"b", "bee"}, {"a", "ay"}}));
    std::vector<int> wrong;
    try {
        // The file holds an object, so filling a vector must fail, and the message names the
        // resource as passed, without its extension.
        Resources::ReadJson("Localizations/english", wrong);
        FAIL();
    } catch (const engine::JsonError& error) {
        EXPECT_STREQ(error.what(), "Localizations/english: expected array, got object");
    }
}

TEST_F(ResourcesTest, MalformedJsonNamesTheResource) {
    try {
        Resources::LoadJson("broken");
        FAIL();
    } catch (const engine::JsonError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("broken: malformed JSON", 0), 0u) << error.what();
    }
}
