/*
 * Starts the program with posix_spawn, its two output streams sent to files, and follows it
 * through its pid. A pid of -1 means there is no child to wait for: the start failed, or Wait has
 * already collected it. Wait polls up to its limit, and the destructor kills and reaps a child
 * that was never waited for.
 */
#include "tests/support/GameProcess.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace tests {

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The parameter hides the member and is empty after the move, so the body reads this->dataDir.
GameProcess::GameProcess(std::filesystem::path dataDir, std::vector<std::string> args) : dataDir(std::move(dataDir)) {
    args.insert(args.begin(), {BS_BIN_DIR "/brickspire", "--data-dir", this->dataDir.string()});
    // These pointers lead into the strings of args, so args must not change once they are taken;
    // the list ends with a null.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string out = (this->dataDir / "game.out").string();
    const std::string err = (this->dataDir / "game.err").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn returns an error number, not -1, when it fails.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
}

GameProcess::~GameProcess() {
    if (pid <= 0) return;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

int GameProcess::Wait(std::chrono::seconds limit) {
    if (pid <= 0) return -1;
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t done = 0;
    // WNOHANG makes waitpid return 0 while the child still runs.
    while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        // Once reaped, the pid may be reused by the system, so the destructor must not signal it.
        pid = -1;
        return -1;
    }
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::Output() const {
    return "standard output:\n" + ReadFile(dataDir / "game.out") + "\nstandard error:\n" + ReadFile(dataDir / "game.err");
}

} // namespace tests
