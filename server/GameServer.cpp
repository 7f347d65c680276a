#include "server/GameServer.h"

#include <stdexcept>

#include <httplib.h>

#include "server/SelfSignedCertificate.h"
#include "server/TimeEndpoint.h"

namespace server {

namespace {

CertificateFiles ChooseCertificate(const ServerOptions& options) {
    if (!options.certFile.empty()) return {options.certFile, options.keyFile};
    return SelfSignedCertificate::Ensure(options.dataDir);
}

} // namespace

GameServer::GameServer(const ServerOptions& options) : options(options) {
    std::filesystem::create_directories(options.dataDir);
    const CertificateFiles files = ChooseCertificate(options);
    http = std::make_unique<httplib::SSLServer>(files.cert.c_str(), files.key.c_str());
    if (!http->is_valid()) {
        throw std::runtime_error("cannot load the certificate " + files.cert.string() + " with its key " +
                                 files.key.string());
    }
    const int threads = options.threads;
    http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<std::size_t>(threads)); };
    http->set_read_timeout(10, 0);
    http->set_write_timeout(10, 0);
    RegisterEndpoints();
}

GameServer::~GameServer() = default;

void GameServer::RegisterEndpoints() { TimeEndpoint::Register(*http); }

int GameServer::Bind() {
    if (options.port == 0) {
        const int port = http->bind_to_any_port(options.host);
        if (port <= 0) throw std::runtime_error("cannot listen on " + options.host);
        return port;
    }
    if (!http->bind_to_port(options.host, options.port)) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    return options.port;
}

void GameServer::Listen() { http->listen_after_bind(); }

void GameServer::Stop() { http->stop(); }

} // namespace server
