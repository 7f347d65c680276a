#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tests {

// An HTTP server on 127.0.0.1 at a port the system picks, for tests of network code. Register
// handlers on Server() before Start(); the server runs on its own thread until Stop or destruction.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    // The server, for registering handlers (include <httplib.h>).
    httplib::Server& Server();
    // Binds to an ephemeral loopback port and starts answering; returns once it accepts.
    void Start();
    // Stops answering and frees the port.
    void Stop();
    // The bound port (0 before Start).
    int Port() const { return port; }
    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
};

} // namespace tests
