#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

// How the server runs, from its command line. Unknown flags are an error, so a typo never starts a
// server listening somewhere the operator did not ask for.
struct ServerOptions {
    std::filesystem::path dataDir = "brickspire-server-data"; // database, certificate, crash reports
    std::string host = "127.0.0.1";   // address to listen on
    int port = 8443;                  // 0 picks a free port, printed at start
    std::filesystem::path certFile;   // PEM certificate chain; empty: the self-signed one in dataDir
    std::filesystem::path keyFile;    // PEM private key of certFile
    int threads = 64;                 // request threads; each keep-alive client holds one
    double rate = 20;                 // requests a second per client (token, or address without one);
                                      // twice as many may come in a burst; 0 turns the limit off
    bool help = false;

    // Parses the arguments after the program name; returns an error naming the bad argument.
    std::optional<std::string> Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

} // namespace server
