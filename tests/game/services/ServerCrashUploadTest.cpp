/*
 * Sends crash reports from Analytics over HTTPS to a real server process and reads them back from
 * the server's storage. The path runs from SendCrash through the uploader and the HTTP client to
 * the server, and the answers return through a queue that the test has to run itself. The storage
 * is opened after the server has been stopped.
 */
#include <csignal>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/HttpClient.h"
#include "engine/core/MainThreadQueue.h"
#include "game/services/Analytics.h"
#include "game/services/ServerCrashUploader.h"
#include "server/Storage.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

TEST(ServerCrashUpload, ArrivesWithEveryHeaderAndTheSaveByteForByte) {
    tests::TempFolder data{"crash-upload"};
    tests::ServerProcess process{data.Path()};
    process.Start();
    // A queue of its own instead of the main one, so the tasks counted below are this client's
    // answers and nothing else.
    engine::MainThreadQueue queue;
    engine::HttpClient http(queue);
    ServerCrashUploader uploader({"https://127.0.0.1:" + std::to_string(process.Port()), process.CertificateFile()},
                                 "Linux x86_64", "0.1.0", http);
    Analytics::SetCrashUploader(&uploader);
    Analytics::SetStackTraceProvider([] { return std::string("at Save()\nat Run()"); });
    std::vector<uint8_t> save;
    // Every byte value once, so any change to the body on the way would show.
    for (int b = 0; b < 256; ++b) save.push_back(static_cast<uint8_t>(b));
    Analytics::SendCrash(save, "persistent_manager.save", "Couldn't write: 100% full\nretry later");
    Analytics::SendCrash({}, "settings.policy_long_click", "none");
    // Both answers come back through the queue once the server has stored the reports.
    std::size_t answered = 0;
    // Waits at most 400 times 25 ms, about 10 seconds, and stops as soon as both answers have run;
    // RunPending returns how many tasks it ran.
    for (int i = 0; i < 400 && answered < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        answered += queue.RunPending();
    }
    ASSERT_EQ(answered, 2u);
    // The uploader is a local variable, so Analytics must drop it before the test ends.
    Analytics::SetCrashUploader(nullptr);
    Analytics::SetStackTraceProvider(nullptr);
    process.Kill(SIGTERM);

    server::Storage storage(data.Path());
    const auto first = storage.GetCrash(1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->body, save);
    EXPECT_EQ(first->device, "Linux x86_64");
    EXPECT_EQ(first->version, "0.1.0");
    EXPECT_EQ(first->point, "persistent_manager.save");
    EXPECT_EQ(first->game, "Brick Spire");
    // The percent sign and the newline travel escaped in a header and must come out of the storage
    // as they went in.
    EXPECT_EQ(first->exception, "Couldn't write: 100% full\nretry later");
    EXPECT_EQ(first->stacktrace, "at Save()\nat Run()");
    const auto second = storage.GetCrash(2);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->exception, "none");
    EXPECT_TRUE(second->body.empty());
}

TEST(ServerCrashUpload, GoesOverHttpsOnly) {
    engine::MainThreadQueue queue;
    engine::HttpClient http(queue);
    // The constructor itself refuses a plain http address, so no report can be sent before the
    // mistake shows.
    EXPECT_THROW(ServerCrashUploader({"http://127.0.0.1:8080", ""}, "d", "v", http), std::invalid_argument);
}

} // namespace
} // namespace game
