/*
 * Runs an httplib server on a background thread. Start binds first, so the port is known before
 * the thread begins to listen, and Stop ends the loop and joins the thread. Url needs the port
 * from Start.
 */
#include "tests/support/LoopbackServer.h"

#include <stdexcept>

#include <httplib.h>

namespace tests {

LoopbackServer::LoopbackServer() : server(std::make_unique<httplib::Server>()) {}

LoopbackServer::~LoopbackServer() { Stop(); }

httplib::Server& LoopbackServer::Server() { return *server; }

void LoopbackServer::Start() {
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("loopback server: cannot bind to 127.0.0.1");
    thread = std::thread([this] { server->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs, so wait for it.
    while (!server->is_running()) std::this_thread::yield();
}

void LoopbackServer::Stop() {
    // Makes Stop harmless before Start and when the destructor repeats it.
    if (!thread.joinable()) return;
    server->stop();
    thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

} // namespace tests
