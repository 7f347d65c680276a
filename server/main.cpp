// brickspire-server: the game's own HTTPS server (time, crash upload, cloud saves, leaderboards).

#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "server/GameServer.h"
#include "server/ServerOptions.h"

namespace {

// Waits for SIGINT or SIGTERM on its own thread and stops the server, so Listen returns and
// every request in flight ends before the process does.
void StopOnSignal(server::GameServer& gameServer) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals, &gameServer]() {
        int received = 0;
        sigwait(&signals, &received);
        gameServer.Stop();
    }).detach();
}

} // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (const auto error = options.Parse(args)) {
        std::cerr << "brickspire-server: " << *error << "\n" << server::ServerOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << server::ServerOptions::Usage();
        return 0;
    }
    // Everything the server writes (keys, tokens' hashes, saves) is for its own user only.
    umask(077);
    try {
        server::GameServer gameServer(options);
        StopOnSignal(gameServer);
        const int port = gameServer.Bind();
        std::cout << "listening on https://" << options.host << ":" << port << std::endl;
        gameServer.Listen();
    } catch (const std::exception& error) {
        std::cerr << "brickspire-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
