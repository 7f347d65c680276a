#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tests {

// The real brickspire program run as a child process on a data folder of its own, its output kept
// in "<data>/game.out" and "<data>/game.err" so a failing test can show what the game said.
class GameProcess {
public:
    // `args` go after "--data-dir DATA"; the program is started at once.
    GameProcess(std::filesystem::path dataDir, std::vector<std::string> args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the game to end by itself; kills it when it takes longer than `limit`. Returns its
    // exit code, or -1 when it did not start, was killed or died of a signal.
    int Wait(std::chrono::seconds limit);
    // What the game wrote to its standard output and error, for failure messages.
    std::string Output() const;

private:
    std::filesystem::path dataDir;
    pid_t pid = -1;
};

} // namespace tests
