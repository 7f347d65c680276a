#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tests {

// A TCP server on 127.0.0.1 that accepts every connection, reads what comes and never answers: the
// peer a request meets when a server hangs. Connections stay open until the server is destroyed.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    // "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    // Waits until `count` connections have sent a request (some bytes), at most `limit`; whether
    // they did. A client is then waiting for the answer that never comes.
    bool WaitForRequests(int count, std::chrono::milliseconds limit);
    // Waits until the peer of every connection has closed it, at most `limit`; whether it did.
    bool WaitForPeersToClose(std::chrono::milliseconds limit);
    // Connections that came in so far.
    int Connections();

private:
    struct Connection {
        int socket;
        bool sent = false;
        bool closed = false;
    };

    void Serve();
    void Read(Connection& connection);

    int listener = -1;
    int port = 0;
    bool stopping = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Connection> connections;
    std::thread thread;
};

}  // namespace tests
