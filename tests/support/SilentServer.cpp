/*
 * Listens on a loopback port and runs one thread that accepts connections and drains them without
 * replying. Serve repeats a short poll, lets Read mark what it saw on each connection, and wakes
 * the waiting test threads, whose conditions test those marks. The mutex guards the connection
 * list, its marks and the stop flag, and is not held during the poll. Sockets are closed only
 * after the thread has been joined.
 */
#include "tests/support/SilentServer.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tests {

SilentServer::SilentServer() {
    listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port was left at zero, so bind picks a free one and getsockname writes it back into the
    // address.
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("silent server: cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

SilentServer::~SilentServer() {
    {
        // The lock ends before the join: Serve needs the mutex to see the flag, which it checks
        // between polls of at most 10 ms.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    thread.join();
    for (const Connection& connection : connections) ::close(connection.socket);
    ::close(listener);
}

std::string SilentServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

// Takes new connections and reads the open ones, answering nothing.
void SilentServer::Serve() {
    for (;;) {
        std::vector<pollfd> waits{{listener, POLLIN, 0}};
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            for (const Connection& connection : connections) {
                // A socket whose peer has gone stays readable, so polling it again would make
                // every round return at once.
                if (!connection.closed) waits.push_back({connection.socket, POLLIN, 0});
            }
        }
        if (::poll(waits.data(), waits.size(), 10) > 0) {
            std::lock_guard lock(mutex);
            if (waits[0].revents & POLLIN) {
                const int socket = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (socket >= 0) connections.push_back({socket});
            }
            for (Connection& connection : connections) {
                // A connection accepted just above is not in this round's poll list; it is first
                // read in a later round.
                auto wait = std::find_if(waits.begin() + 1, waits.end(),
                                         [&](const pollfd& p) { return p.fd == connection.socket; });
                if (wait != waits.end() && wait->revents) Read(connection);
            }
        }
        changed.notify_all();
    }
}

// Reads and drops what a connection sent; a read of nothing means its peer closed it.
void SilentServer::Read(Connection& connection) {
    char buffer[4096];
    const ssize_t got = ::recv(connection.socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0) connection.sent = true;
    // The three errors named here only mean that nothing could be read just now; other errors
    // count as closed.
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        connection.closed = true;
}

bool SilentServer::WaitForRequests(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] {
        // Connections are counted, so two requests sent over one connection count as one.
        return std::count_if(connections.begin(), connections.end(),
                             [](const Connection& c) { return c.sent; }) >= count;
    });
}

bool SilentServer::WaitForPeersToClose(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] {
        // With no connections yet this holds at once, so wait for the requests first.
        return std::all_of(connections.begin(), connections.end(),
                           [](const Connection& c) { return c.closed; });
    });
}

int SilentServer::Connections() {
    std::lock_guard lock(mutex);
    return static_cast<int>(connections.size());
}

}  // namespace tests
