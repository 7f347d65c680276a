/*
 * Checks logging from the text of one message to its delivery under load. The static Log calls
 * share one set of sinks, one minimum level and one crash hook, so a test that changes any of them
 * puts it back before it ends. A LogCapture made at the start of a test records what is logged
 * while it lives, and the assertions read its entries in order of arrival.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::Log;
using engine::LogLevel;

TEST(LogFormat, PlaceholdersTakeArgumentsInOrder) {
    struct Case {
        std::string actual, expected;
    };
    // Doubled braces come out as single ones, a surplus argument is dropped, and a lone brace
    // passes through untouched.
    for (const Case& c : {Case{Log::Format("{} of {}", 3, "ten"), "3 of ten"},
                          Case{Log::Format("no placeholders"), "no placeholders"},
                          Case{Log::Format("{{literal}} {}", 1.5), "{literal} 1.5"},
                          Case{Log::Format("{} and {}", 'x'), "x and {}"}, // missing argument stays visible
                          Case{Log::Format("{}", 1, 2), "1"},
                          Case{Log::Format("{}{}", "", "end"), "end"},
                          Case{Log::Format("open { brace"), "open { brace"}}) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(LogSinks, SinksHooksAndLevels) {
    tests::LogCapture capture;
    std::vector<std::string> crashes;
    // The hook holds a reference to the local vector, so it has to be cleared before the test
    // returns. It gets errors and exceptions but not the info and warning lines, which is why two
    // entries are expected.
    Log::SetCrashHook([&](LogLevel, const std::string& message) { crashes.push_back(message); });
    Log::Info("started {}", 1);
    Log::Warning("low on {}", "coins");
    Log::Error("save failed");
    Log::Exception(std::runtime_error("boom"), "frame loop");
    // Raising the level drops both the debug and the info line below. It is lowered again straight
    // after, since the level would otherwise carry over into later tests.
    Log::SetMinimumLevel(LogLevel::WARNING);
    Log::Debug("hidden");
    Log::Info("hidden too");
    Log::SetMinimumLevel(LogLevel::DEBUG);
    Log::SetCrashHook({});
    Log::Error("after the hook is gone");

    const auto entries = capture.Entries();
    // Five are left: started, low on, save failed, boom and the error after the hook was removed.
    // That last one reaches the sink but not crashes.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].level, LogLevel::INFO);
    EXPECT_EQ(entries[0].message, "started 1");
    EXPECT_EQ(entries[1].level, LogLevel::WARNING);
    EXPECT_EQ(entries[3].level, LogLevel::EXCEPTION);
    EXPECT_EQ(entries[3].message, "frame loop: boom");
    EXPECT_EQ(crashes, (std::vector<std::string>{"save failed", "frame loop: boom"}));
}

TEST(LogSinks, FaultySinksNeitherRecurseNorThrow) {
    tests::LogCapture capture;
    const auto nested = Log::AddSink([](LogLevel, const std::string&) { Log::Info("from inside a sink"); });
    const auto throwing = Log::AddSink([](LogLevel, const std::string&) { throw std::runtime_error("sink broke"); });
    // The nested sink logs while a message is being delivered. That inner message is dropped
    // instead of being sent round again, so the capture ends up with one entry.
    EXPECT_NO_THROW(Log::Info("outer"));
    Log::RemoveSink(nested);
    Log::RemoveSink(throwing);
    Log::RemoveSink(12345); // unknown ids are ignored
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "outer");
}

TEST(LogSinks, FileSinkAppendsLinesAndBadPathsAreNamed) {
    tests::TempFolder folder("log");
    tests::LogCapture quiet;
    const auto id = Log::AddFileSink((folder / "game.log").string());
    Log::Info("one");
    Log::Error("two {}", 2);
    // Removing the sink first means the file must hold both lines by the time it is read, and
    // nothing logged later.
    Log::RemoveSink(id);
    Log::Info("not written");
    EXPECT_EQ(folder.Read("game.log"), "[Info] one\n[Error] two 2\n");
    try {
        Log::AddFileSink((folder / "missing" / "x.log").string());
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing/x.log"), std::string::npos);
    }
}

TEST(LogThreads, MessagesFromManyThreadsArriveWhole) {
    tests::LogCapture capture;
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([t] {
            for (int i = 0; i < 300; ++i) Log::Info("writer {} message {}", t, i);
        });
    }
    for (auto& writer : writers) writer.join();
    const auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 1200u);
    // Holds the next number expected from each writer. Lines of different writers may mix freely,
    // but a gap, a repeat or a swap within one writer breaks the count.
    std::vector<int> next(4, 0);
    for (const auto& entry : entries) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(entry.message.c_str(), "writer %d message %d", &t, &i), 2) << entry.message;
        EXPECT_EQ(i, next[t]++); // each writer's messages stay in its order
    }
}
