// The leak report of the sanitizer build, for programs with a GL window: a block we leak shows, by
// name, and the GL driver's own blocks do not.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Runs a program of the build with leak checks on. The checker's tracking of dynamic TLS blocks
// (its hook on __tls_get_addr) crashes its tracer at exit in some builds beside the GL driver's
// libraries ("Tracer caught signal 11", then "LeakSanitizer has encountered a fatal error"), so it
// is off, as in every test run: a block held only from a dynamic TLS block would then show as a
// leak, which errs on the side of a report.
ProgramRun RunWithLeakChecks(const std::string& arguments) {
    const std::string command = "ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 " + std::string(BS_BIN_DIR) +
                                "/" + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, got);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(LeakReports, TheWindowedGameEndsWithoutAReport) {
    const ProgramRun run = RunWithLeakChecks("brickspire --frames 20 --data-dir " + std::string(BS_BIN_DIR) +
                                             "/leak-report-data --screenshot " + std::string(BS_BIN_DIR) +
                                             "/leak-report-shot.png");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("LeakSanitizer"), std::string::npos) << run.output;
}

TEST(LeakReports, OurOwnLeakBesideAGlWindowIsReportedAloneAndByName) {
    const ProgramRun run = RunWithLeakChecks("leak_probe");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(Count(run.output, "Direct leak of 28 byte(s) in 1 object(s)"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "Direct leak"), 1) << run.output;
    EXPECT_EQ(Count(run.output, "Indirect leak"), 0) << run.output;
    EXPECT_NE(run.output.find("LeakProbeBlock"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("<unknown module>"), std::string::npos) << run.output;
}

#endif

}  // namespace
