/*
 * Checks the services that keep their data in local files: analytics events, error reports, crash
 * uploads, the cloud save and the leaderboard. Each test works in a temporary folder, drives a
 * service and then reads the files back or opens a second service on them. The analytics and crash
 * tests call Flush before they look at the disk, so that what was handed over has been written.
 * The analytics tests go through the static Analytics, whose sinks are set and removed by their
 * fixture.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/MainThreadQueue.h"
#include "game/services/Analytics.h"
#include "game/services/LocalAnalytics.h"
#include "game/services/FolderCloudStore.h"
#include "game/services/LocalCrashFolder.h"
#include "game/services/LocalGamesService.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

// Parses every line on its own, so an event spread over two lines would not parse. A file that
// can't be opened gives an empty list, since the first getline fails.
std::vector<engine::JsonValue> ReadLines(const std::filesystem::path& path) {
    std::vector<engine::JsonValue> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(engine::JsonValue::parse(line));
    return lines;
}

struct LocalAnalyticsTest : testing::Test {
    tests::TempFolder folder{"local-analytics"};
    // Declared after folder, whose path it takes, and so destroyed before it.
    LocalAnalytics local{folder.Path()};

    void SetUp() override {
        engine::MainThreadQueue::Main().Clear();
        Analytics::Reset();
        Analytics::SetSinks(local.Sinks());
    }
    void TearDown() override {
        // The sinks come from local, so Analytics lets go of them before the fixture destroys it.
        Analytics::SetSinks({});
        Analytics::Reset();
    }
};

TEST_F(LocalAnalyticsTest, WritesWhatEachServiceGetsAsJsonLines) {
    Analytics::Init();
    Analytics::AddToQueue(2, "FAST");  // the app-events service is still starting
    // Finishes the start of the app-events service. The cloud and mobile services got add_to_queue
    // at once, while the app-events copy waited and is written after activate_app, which gives the
    // order expected below.
    engine::MainThreadQueue::Main().RunPending();
    Analytics::SendLevelStart(3, "Earth");
    local.Flush();

    std::vector<std::string> seen;
    for (const auto& line : ReadLines(folder / "events.jsonl")) {
        seen.push_back(line["service"].get<std::string>() + " " + line["event"].get<std::string>() +
                       (line.contains("params") ? " " + line["params"].dump() : ""));
    }
    // The cloud service gets its parameters as a list of name and value pairs, the others as one
    // object.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        R"(cloud add_to_queue [{"name":"floor_type","value":2},{"name":"source","value":"FAST"}])",
                        R"(mobile add_to_queue {"floor_type":2,"source":"FAST"})",
                        "app_events activate_app",
                        R"(app_events add_to_queue {"floor_type":2,"source":"FAST"})",
                        R"(mobile level_start {"level":3,"location":"Earth"})"}));
}

TEST_F(LocalAnalyticsTest, TheEventFileStaysBounded) {
    const std::string location(2000, 'x');
    // Each event holds more than 2000 bytes, so about three times the limit is written. The two
    // files together hold at most twice the limit, so the oldest events have to be dropped.
    const int events = static_cast<int>(3 * LocalAnalytics::MAX_EVENT_FILE_BYTES / location.size());
    for (int i = 0; i < events; ++i) Analytics::SendLevelStart(i, location);
    local.Flush();
    const auto current = std::filesystem::file_size(folder / "events.jsonl");
    const auto older = std::filesystem::file_size(folder / "events.1.jsonl");
    EXPECT_LE(current, LocalAnalytics::MAX_EVENT_FILE_BYTES);
    EXPECT_LE(older, LocalAnalytics::MAX_EVENT_FILE_BYTES);
    // Events are appended in order, so the last line of the current file must be the last one
    // sent, with level events - 1.
    const auto last = ReadLines(folder / "events.jsonl").back();
    EXPECT_EQ(last["params"]["level"], events - 1) << "the newest events are kept";
}

// A report joins three things sent at different times: the error's text, the custom keys set so
// far and the log lines before it. The log line is no report by itself, so the folder holds one
// file.
TEST_F(LocalAnalyticsTest, ACaughtErrorBecomesAReportWithTheKeysAndTheLastLogLines) {
    Analytics::SendCurrentFloorNumber("12");
    Analytics::LogHandler("saving", "", engine::LogLevel::INFO);
    Analytics::SendCrash(std::runtime_error("disk gone"));
    local.Flush();
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "errors")) reports.push_back(entry.path());
    ASSERT_EQ(reports.size(), 1u);
    std::ifstream in(reports[0]);
    const auto report = engine::JsonValue::parse(in);
    EXPECT_EQ(report["text"], "std::runtime_error: disk gone");
    EXPECT_EQ(report["keys"]["current_floor_number"], "12");
    EXPECT_EQ(report["log"][0], "Log\n condition: saving\n stack trace: \n type: Log");
}

TEST(LocalCrashFolderTest, KeepsEachUploadWithItsSaveAndOnlyTheNewest) {
    tests::TempFolder folder{"crash-folder"};
    LocalCrashFolder crashes(folder.Path(), "Linux x86_64", "0.1.0");
    // Bytes that a text path would spoil: 0 ends a C string, and 10 and 13 are line ends that text
    // mode may translate.
    const std::vector<uint8_t> save{0, 255, 10, 13, 0};
    CrashUpload upload;
    upload.point = "persistent_manager.save";
    upload.exception = "bad\ndisk";
    upload.body = save;
    crashes.Upload(upload);
    crashes.Flush();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) files.push_back(entry.path());
    // A directory is listed in no fixed order. Sorting puts the save first, since the two files of
    // one upload differ in their extension and ".bin" comes before ".json".
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].extension(), ".bin");
    std::ifstream bin(files[0], std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(bin), {}), save);
    std::ifstream json(files[1]);
    const auto headers = engine::JsonValue::parse(json);
    // The JSON keeps the text as it was, with a real newline, where the HTTP headers would carry
    // %0A. The device comes from the folder's constructor, as the upload left it unset.
    EXPECT_EQ(headers["exception"], "bad\ndisk");
    EXPECT_EQ(headers["device"], "Linux x86_64");
    EXPECT_EQ(headers["game"], "Brick Spire");

    // With the upload above this makes MAX_REPORTS + 4, so four have to go.
    for (std::size_t i = 0; i < LocalCrashFolder::MAX_REPORTS + 3; ++i) crashes.Upload(upload);
    crashes.Flush();
    std::size_t kept = 0;
    // Adds 1 for each .json file; counting the .bin files too would count every report twice.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) kept += entry.path().extension() == ".json";
    EXPECT_EQ(kept, LocalCrashFolder::MAX_REPORTS);
}

} // namespace
} // namespace game

namespace game {
namespace {

// A Load before the first Store gives no value rather than an empty save. The progress goes into a
// text file of its own beside the bytes.
TEST(FolderCloudStoreTest, KeepsTheBytesAndTheProgressAndHasNothingBeforeTheFirstStore) {
    tests::TempFolder folder{"cloud-folder"};
    FolderCloudStore store(folder / "synced");
    EXPECT_FALSE(store.Load("saving").has_value());
    store.Store("saving", {5, 0, 255}, 12);
    EXPECT_EQ(store.Load("saving"), (std::vector<uint8_t>{5, 0, 255}));
    EXPECT_EQ(folder.Read("synced/saving.progress"), "12");
}

TEST(LocalGamesServiceTest, KeepsTheBestScorePerBoardAcrossRuns) {
    tests::TempFolder folder{"local-board"};
    {
        // Lives in its own scope, so it is gone before the second service opens the same file, and
        // the scores found there can have come only from the disk.
        LocalGamesService games(folder / "leaderboard.json");
        // Starts with a value, so finding none afterwards proves that the callback ran and passed
        // nullopt.
        std::optional<LeaderboardRank> rank{LeaderboardRank{}};
        games.LoadUserRank("earth", [&](std::optional<LeaderboardRank> r) { rank = r; });
        EXPECT_FALSE(rank.has_value()) << "no standing before a score";
        games.ReportScore("earth", 12);
        // Lower than the 12 before it, so it must not replace the best score.
        games.ReportScore("earth", 7);
        games.ReportScore("moon", 2);
    }
    LocalGamesService again(folder / "leaderboard.json");
    EXPECT_EQ(again.Best("earth"), 12);
    EXPECT_EQ(again.Best("moon"), 2);
    std::optional<LeaderboardRank> rank;
    again.LoadUserRank("earth", [&](std::optional<LeaderboardRank> r) { rank = r; });
    ASSERT_TRUE(rank.has_value());
    EXPECT_EQ(rank->rank, 1);
}

} // namespace
} // namespace game
