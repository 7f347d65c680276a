/*
 * Tests how the app's command line is parsed and how its paths are checked. Parse and CheckPaths
 * both return an optional message, empty on success, so the tests look at that message as well as
 * the fields. The failing inputs sit in tables, and each row gets a fresh CommandLine so that no
 * value carries over to the next.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using Args = std::vector<std::string>;

// Several values sit on a limit: 0 frames is the lowest count allowed, 4294967295 is the largest
// unsigned 32-bit number and 2147483647 the largest signed one. Comparing 0.5 exactly works
// because a double holds it without rounding.
TEST(CommandLine, ReadsTheValuesOfItsFlags) {
    app::CommandLine commandLine;
    const auto error =
        commandLine.Parse({"--minutes", "0.5", "--frames", "0", "--seed", "4294967295", "--floors",
                           "2147483647", "--resources", "dir", "--screenshot", "x.png"});
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(commandLine.minutes, 0.5);
    EXPECT_EQ(commandLine.frames, 0);
    EXPECT_EQ(commandLine.seed, 4294967295u);
    EXPECT_EQ(commandLine.floors, 2147483647);
    EXPECT_EQ(commandLine.resources, "dir");
    EXPECT_EQ(commandLine.screenshot, "x.png");
}

TEST(CommandLine, RefusesValuesThatCannotBeMeant) {
    struct Case {
        Args args;
        std::string message;
    };
    // Some rows go one step past those limits, such as 2147483648 floors and seed 4294967296.
    // 1e308 fits a double but not the allowed range, while 1e400 does not even fit a double; both
    // must read "too large". A row with the flag alone covers a missing value.
    const Case cases[] = {
        {{"--minutes", "nan"},
         "--minutes needs a number of minutes from 0 to 1000000, got 'nan' (not a finite number)"},
        {{"--minutes", "inf"}, "got 'inf' (not a finite number)"},
        {{"--minutes", "1e308"}, "got '1e308' (too large)"},
        {{"--minutes", "1e400"}, "got '1e400' (too large)"},
        {{"--minutes", "-1"}, "got '-1' (too small)"},
        {{"--minutes", "1 "}, "(not a number)"},
        {{"--minutes"}, "--minutes needs a number of minutes"},
        {{"--frames", "99999999999999999999"},
         "--frames needs a count from 0 up, got '99999999999999999999' (too large)"},
        {{"--frames", ""}, "got '' (not a whole number)"},
        {{"--frames", "1.5"}, "(not a whole number)"},
        {{"--floors", "2147483648"}, "--floors needs a count from 1 up, got '2147483648' (too large)"},
        {{"--floors", "0"}, "got '0' (too small)"},
        {{"--blocks-per-click", "-3"}, "--blocks-per-click needs a count from 1 up, got '-3' (too small)"},
        {{"--seed", "4294967296"}, "got '4294967296' (too large)"},
        {{"--seed", "-1"}, "got '-1' (not a whole number)"},
        {{"--resources", ""}, "--resources needs a folder, got ''"},
        {{"--screenshot", ""}, "--screenshot needs a file name, got ''"},
        {{"--screenshot"}, "--screenshot needs a file name"},
        {{"--bonus", "dragon"}, "--bonus: 'dragon' is no bonus scene (cat, chest, portal, character, speed, hold, boosts, challenge, smallchest)"},
        {{"--flour", "3"}, "unknown argument '--flour'"},
    };
    for (const Case& c : cases) {
        app::CommandLine commandLine;
        const auto error = commandLine.Parse(c.args);
        // Stops the test before the next line would read an empty optional; the size check keeps
        // the message from indexing a value that a lone flag lacks.
        ASSERT_TRUE(error) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "") << " was accepted";
        // Looks for a fragment, so rows can leave out the part of the message that an earlier row
        // already covers.
        EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    }
}

TEST(CommandLine, NamesAPathThatCannotServe) {
    tests::TempFolder folder("cli");
    const std::string file = folder.Write("file", "x").string();
    // Only the path is built; nothing is created there.
    const std::string missing = (folder / "missing").string();
    struct Case {
        std::string resources, screenshot, message;
    };
    const Case cases[] = {
        {missing, "", "--resources: '" + missing + "' does not exist"},
        {file, "", "--resources: '" + file + "' is not a folder"},
        {"", missing + "/shot.png",
         "--screenshot: cannot write '" + missing + "/shot.png': the folder '" + missing +
             "' does not exist"},
        {"", folder.Path().string(),
         "--screenshot: cannot write '" + folder.Path().string() + "': it is a folder"},
    };
    for (const Case& c : cases) {
        app::CommandLine commandLine;
        // The fields are set directly because Parse refuses the empty texts used here for the path
        // that is not under test.
        commandLine.resources = c.resources;
        commandLine.screenshot = c.screenshot;
        const auto error = commandLine.CheckPaths();
        ASSERT_TRUE(error) << c.message;
        EXPECT_EQ(*error, c.message);
    }
    app::CommandLine fine;
    fine.resources = folder.Path().string();
    // The picture does not exist yet, and that must be accepted: only its folder has to be there.
    fine.screenshot = (folder / "shot.png").string();
    EXPECT_FALSE(fine.CheckPaths());
    // A bare name has an empty parent path, which must not be reported as a missing folder.
    fine.screenshot = "shot.png";  // in the current folder
    EXPECT_FALSE(fine.CheckPaths());
}

}  // namespace
