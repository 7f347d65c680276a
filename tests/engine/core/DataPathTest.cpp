/*
 * Checks which folder DataPath picks: a path set in code comes first, then BRICKSPIRE_DATA_DIR,
 * then XDG_DATA_HOME, then a default under HOME. Both the environment and the override outlive a
 * single test body, so each test puts back what it changes.
 */
#include "engine/core/DataPath.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

using engine::DataPath;

namespace {

// Sets an environment variable for one scope, restoring the old value afterwards.
class ScopedEnv {
public:
    // The name pointer is kept, not copied, so it must outlive this object; string literals do.
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied before setenv, which may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous) ::setenv(name, previous->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    const char* name;
    // Empty means the variable was not set at all, which differs from being set to an empty
    // string.
    std::optional<std::string> previous;
};

} // namespace

TEST(DataPathRules, EnvironmentChoosesTheFolderInPriorityOrder) {
    struct Case {
        const char* override;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A relative XDG path and an empty override both count as not set.
    for (const Case& c : {Case{nullptr, nullptr, "/home/ann", "/home/ann/.local/share/brick-spire"},
                          Case{nullptr, "/data/xdg", "/home/ann", "/data/xdg/brick-spire"},
                          Case{nullptr, "relative/xdg", "/home/ann", "/home/ann/.local/share/brick-spire"},
                          Case{"/srv/bs", "/data/xdg", "/home/ann", "/srv/bs"},
                          Case{"", "/data/xdg", "/home/ann", "/data/xdg/brick-spire"}}) {
        ScopedEnv a("BRICKSPIRE_DATA_DIR", c.override), b("XDG_DATA_HOME", c.xdg), d("HOME", c.home);
        EXPECT_EQ(DataPath::Resolve(), std::filesystem::path(c.expected));
    }
}

TEST(DataPathRules, SetterWinsAndPersistentCreatesTheFolder) {
    tests::TempFolder folder("datapath");
    ScopedEnv env("BRICKSPIRE_DATA_DIR", "/srv/bs");
    DataPath::SetOverride(folder / "nested" / "data");
    const auto path = DataPath::Persistent();
    // Clearing the override lets the last check see the environment variable again.
    DataPath::SetOverride({});
    EXPECT_EQ(path, folder / "nested" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(DataPath::Resolve(), std::filesystem::path("/srv/bs"));
}
