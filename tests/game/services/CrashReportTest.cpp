/*
 * Checks what Analytics does with log lines, caught errors and failed saves, and how a CrashUpload
 * turns its fields into HTTP headers. FakeAnalytics collects the reporter's side and
 * RecordingUploader the uploads, both reached through the static Analytics. A call from a worker
 * thread leaves its work in the main thread's queue, and it takes effect when RunPending runs
 * there; a call from the main thread takes effect at once. The header tests need no Analytics,
 * since they work on a CrashUpload alone.
 */
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "game/services/Analytics.h"
#include "game/services/CrashUpload.h"
#include "tests/support/FakeAnalytics.h"

namespace game {
namespace {

// Registers itself on construction and takes itself out on destruction, so Analytics keeps no
// pointer to it after the test. Uploads and threads grow together: threads[i] is the thread that
// delivered uploads[i].
class RecordingUploader : public CrashUploader {
public:
    RecordingUploader() { Analytics::SetCrashUploader(this); }
    ~RecordingUploader() override { Analytics::SetCrashUploader(nullptr); }
    void Upload(CrashUpload upload) override {
        uploads.push_back(std::move(upload));
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<CrashUpload> uploads;
    std::vector<std::thread::id> threads;
};

// Builds the headers anew for each lookup. The marker for an absent name keeps it apart from a
// header that is there but empty.
std::string HeaderValue(const CrashUpload& upload, const std::string& name) {
    for (const auto& [key, value] : upload.Headers()) {
        if (key == name) return value;
    }
    return "<missing>";
}

TEST(CrashLog, ForwardsMainThreadLogLinesWithTheirType) {
    FakeAnalytics analytics;
    engine::Log::SetConsoleEnabled(false);
    Analytics::Init();
    engine::Log::Warning("low on {}", "memory");
    // Joined before the check, so a forwarded worker line would already be in crashLog, or on its
    // way through the queue, when the size is read.
    std::thread([] { engine::Log::Error("from a worker"); }).join();
    engine::Log::SetConsoleEnabled(true);
    ASSERT_EQ(analytics.crashLog.size(), 1u) << "lines of other threads do not reach the reporter";
    EXPECT_EQ(analytics.crashLog[0], "Log\n condition: low on memory\n stack trace: \n type: Warning");
}

TEST(CrashLog, NamesEveryLogTypeAsTheReporterKnowsIt) {
    // DEBUG and INFO share the type "Log"; the other three levels have their own names.
    const struct {
        engine::LogLevel level;
        const char* type;
    } cases[] = {{engine::LogLevel::DEBUG, "Log"},     {engine::LogLevel::INFO, "Log"},
                 {engine::LogLevel::WARNING, "Warning"}, {engine::LogLevel::ERROR, "Error"},
                 {engine::LogLevel::EXCEPTION, "Exception"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Analytics::CrashLogLine("c", "s", c.level), std::string("Log\n condition: c\n stack trace: s\n type: ") + c.type);
    }
}

TEST(CrashReports, ErrorsFromAWorkerAreRecordedOnTheMainThread) {
    FakeAnalytics analytics;
    RecordingUploader uploader;
    // The main queue is shared by the whole process, so tasks left by an earlier test would run in
    // RunPending below and add to the counts.
    engine::MainThreadQueue::Main().Clear();
    std::thread([] {
        Analytics::SendCrash(std::runtime_error("disk gone"));
        Analytics::LogCrashReport("Couldn't load cloud save: bad");
        // The overload with bytes goes to the uploader and leaves no trace in exceptions or
        // crashLog, which is why three calls end as one exception, two log lines and one upload.
        Analytics::SendCrash({1, 2, 3}, "persistent_manager.save", "disk gone");
    }).join();
    // The worker has finished by now, so empty lists mean that the work is held in the queue, not
    // that it is late.
    EXPECT_TRUE(analytics.exceptions.empty());
    EXPECT_TRUE(uploader.uploads.empty());

    engine::MainThreadQueue::Main().RunPending();
    EXPECT_EQ(analytics.exceptions, std::vector<std::string>{"std::runtime_error|std::runtime_error: disk gone"});
    EXPECT_EQ(analytics.crashLog,
              (std::vector<std::string>{"std::runtime_error: disk gone", "Couldn't load cloud save: bad"}));
    ASSERT_EQ(uploader.uploads.size(), 1u);
    EXPECT_EQ(uploader.threads[0], std::this_thread::get_id());
    EXPECT_EQ(uploader.uploads[0].body, (std::vector<uint8_t>{1, 2, 3}));
}

// Two failures at the same point are not merged into one upload, and from the main thread both
// arrive without RunPending.
TEST(CrashReports, TwoFailedSavesStartTwoUploads) {
    RecordingUploader uploader;
    Analytics::SendCrash({9}, "persistent_manager.save", "first");
    Analytics::SendCrash({8}, "persistent_manager.save", "second");
    ASSERT_EQ(uploader.uploads.size(), 2u);
    EXPECT_EQ(uploader.uploads[1].exception, "second");
}

TEST(CrashReports, CustomKeysNameTheFloorAndSequence) {
    FakeAnalytics analytics;
    Analytics::SendCurrentFloorNumber("12");
    Analytics::SendCurrentSequence("hall", 3);
    EXPECT_EQ(analytics.customKeys,
              (std::vector<std::string>{"current_floor_number=12", "sequence=sequence: hall, index = 3"}));
}

// Escaping follows the rule for a whole URI, so reserved characters such as the parentheses in
// "Save()" stay, while a space becomes %20 and a newline %0A. The newline has to go, since a raw
// one would end the header line.
TEST(CrashUploadHeaders, AreInTheirOrderAndEscapedAsAWholeUri) {
    CrashUpload upload;
    upload.device = "Desk Top";
    upload.version = "0.1.0";
    upload.point = "settings.policy_long_click";
    upload.exception = "none";
    upload.stacktrace = "at Save()\nat Run()";
    const auto headers = upload.Headers();
    std::vector<std::string> names;
    for (const auto& header : headers) names.push_back(header.first);
    EXPECT_EQ(names, (std::vector<std::string>{"device", "version", "point", "game", "exception", "stacktrace",
                                               "Content-Type"}));
    EXPECT_EQ(HeaderValue(upload, "game"), "Brick%20Spire");
    EXPECT_EQ(HeaderValue(upload, "exception"), "none");
    EXPECT_EQ(HeaderValue(upload, "point"), "settings.policy_long_click");
    EXPECT_EQ(HeaderValue(upload, "stacktrace"), "at%20Save()%0Aat%20Run()");
    EXPECT_EQ(HeaderValue(upload, "Content-Type"), "multipart/form-data");
}

// The percent sign is escaped too, so "100%" becomes "100%25" and can be decoded without doubt.
// Text is escaped byte by byte: the two UTF-8 bytes C3 A9 of one letter give %C3%A9.
TEST(CrashUploadHeaders, EscapeWhatIsNeitherUnreservedNorReserved) {
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a-b.c_d~e", "a-b.c_d~e"},
        {":/?#[]@!$&'()*+,;=", ":/?#[]@!$&'()*+,;="},
        {"100%", "100%25"},
        {"line\r\nnext", "line%0D%0Anext"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"caf\xC3\xA9", "caf%C3%A9"},
    };
    for (const auto& c : cases) EXPECT_EQ(CrashUpload::EscapeUri(c.text), c.escaped) << c.text;
}

TEST(CrashUploadHeaders, LongTextsAreCutWithoutSplittingACharacter) {
    CrashUpload upload;
    // The two-byte letter starts on the last byte that fits, so a plain cut would keep half of it.
    // The cut steps back instead and leaves MAX_HEADER_TEXT - 1 characters; the one-byte text
    // below fills the limit exactly.
    upload.exception = std::string(CrashUpload::MAX_HEADER_TEXT - 1, 'x') + "\xC3\xA9tail";
    EXPECT_EQ(HeaderValue(upload, "exception"), std::string(CrashUpload::MAX_HEADER_TEXT - 1, 'x'));
    upload.exception = std::string(5000, 'y');
    EXPECT_EQ(HeaderValue(upload, "exception").size(), CrashUpload::MAX_HEADER_TEXT);
}

} // namespace
} // namespace game
