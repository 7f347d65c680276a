// The whole-game benchmark's run: headless, autoplayed, ended by a number of floors.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/DataPath.h"
#include "engine/core/Resources.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/ForgetTheRun.h"
#include "tests/support/TempFolder.h"

namespace {

int Count(const std::vector<std::string>& events, const std::string& prefix) {
    int n = 0;
    for (const std::string& event : events) n += event.rfind(prefix, 0) == 0;
    return n;
}

// "--floors N" stops once N floors are built (their last block down), and the summary's "floors"
// counts built floors, not floors begun.
TEST(HeadlessRun, FloorsLimitStopsOnceThatManyAreFinishedAndTheSummarySaysSo) {
    engine::Resources::SetRoot(BS_RESOURCE_DIR);
    game::FakeAnalytics analytics;
    tests::TempFolder data("headless-run");  // a new game, whatever other runs saved
    app::CommandLine commandLine;
    ASSERT_FALSE(commandLine.Parse({"--headless", "--autoplay", "--floors", "3", "--blocks-per-click", "8", "--seed",
                                    "5", "--data-dir", data.Path().string()}));
    ::testing::internal::CaptureStdout();
    int code = app::RunGame(commandLine);
    std::string printed = ::testing::internal::GetCapturedStdout();
    tests::ForgetTheRun();
    engine::DataPath::SetOverride({});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Count(analytics.events, "floor_was_built:"), 3) << "floors finished when the run stopped";
    EXPECT_NE(printed.find("{\"floors\":3,"), std::string::npos) << printed;
}

}  // namespace
