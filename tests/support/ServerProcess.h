#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace tests {

// The real brickspire-server program, run as a child process on a free loopback port with the given
// data folder, for tests and benchmarks that speak to it over HTTPS.
class ServerProcess {
public:
    // `extraArgs` go after "--data DIR --port 0".
    explicit ServerProcess(std::filesystem::path dataDir, std::vector<std::string> extraArgs = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the program and waits (up to 20 s) for its "listening on" line; throws when it does
    // not come. Starting again after Kill reuses the same data folder on a new port.
    void Start();
    // Sends `signal` and reaps the process; returns its exit status as waitpid gives it.
    int Kill(int signal);
    bool Running() const { return pid > 0; }

    int Port() const { return port; }
    // "https://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    // The self-signed certificate the server made, for the client to trust.
    std::filesystem::path CertificateFile() const { return dataDir / "server-cert.pem"; }
    const std::filesystem::path& DataDir() const { return dataDir; }

private:
    std::filesystem::path dataDir;
    std::vector<std::string> extraArgs;
    pid_t pid = -1;
    int port = 0;
};

} // namespace tests
