/*
 * Runs the server as a forked child and learns its port from the first line it prints. Start
 * points the child's standard output at a pipe and has ReadFirstLine wait for that line; Url then
 * builds addresses from the port. The pid is the shared state: above zero means a child is still
 * to be reaped, and Kill resets it so that Start can run again.
 */
#include "tests/support/ServerProcess.h"

#include <csignal>
#include <stdexcept>
#include <string>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tests {

namespace {

const char* const PROGRAM = BS_BIN_DIR "/brickspire-server";
constexpr int START_TIMEOUT_MS = 20000;

// Reads the child's first line of output, giving up after the start timeout.
std::string ReadFirstLine(int fd) {
    std::string line;
    int waitedMs = 0;
    while (waitedMs < START_TIMEOUT_MS) {
        pollfd wait{fd, POLLIN, 0};
        const int ready = poll(&wait, 1, 100);
        if (ready == 0) {
            // Only polls that time out add to the wait, so 200 idle rounds of 100 ms reach the 20
            // s limit.
            waitedMs += 100;
            continue;
        }
        char c = 0;
        // End of file lands here too, so a child that exits early is reported without waiting out
        // the timeout.
        if (ready < 0 || read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    throw std::runtime_error("brickspire-server did not report its port; output so far: '" + line + "'");
}

} // namespace

ServerProcess::ServerProcess(std::filesystem::path dataDir, std::vector<std::string> extraArgs)
    : dataDir(std::move(dataDir)), extraArgs(std::move(extraArgs)) {}

ServerProcess::~ServerProcess() {
    if (Running()) Kill(SIGKILL);
}

void ServerProcess::Start() {
    if (Running()) throw std::logic_error("brickspire-server is already running");
    std::vector<std::string> args{PROGRAM, "--data", dataDir.string(), "--port", "0"};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe for brickspire-server");
    pid = fork();
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(PROGRAM, argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and stdio buffers copied
        // from the test program.
        _exit(127);
    }
    // While the parent held this write end, the read end would never see end of file after the
    // child exits.
    close(output[1]);
    std::string line;
    try {
        line = ReadFirstLine(output[0]);
    } catch (...) {
        close(output[0]);
        Kill(SIGKILL);
        throw;
    }
    // Later output is not read; the server writes nothing more to standard output.
    close(output[0]);
    const auto colon = line.rfind(':');
    if (line.rfind("listening on https://", 0) != 0 || colon == std::string::npos) {
        Kill(SIGKILL);
        throw std::runtime_error("brickspire-server printed '" + line + "' instead of its address");
    }
    port = std::stoi(line.substr(colon + 1));
}

int ServerProcess::Kill(int signal) {
    if (!Running()) return 0;
    kill(pid, signal);
    int status = 0;
    // Blocks until the child has ended, so the signal has to be one that ends it.
    waitpid(pid, &status, 0);
    pid = -1;
    return status;
}

std::string ServerProcess::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port) + path;
}

} // namespace tests
