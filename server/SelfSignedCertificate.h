#pragma once

#include <filesystem>

namespace server {

// Paths of a PEM certificate and its private key.
struct CertificateFiles {
    std::filesystem::path cert;
    std::filesystem::path key;
};

// A certificate for local play and tests: made once in the data folder ("server-cert.pem",
// "server-key.pem") for the names localhost and 127.0.0.1, valid ten years, and reused at every
// later start. Clients trust it by loading "server-cert.pem" as their certificate authority.
class SelfSignedCertificate {
public:
    // The files in `dataDir`, made first when either is missing; throws std::runtime_error naming
    // the file or the OpenSSL step that failed.
    static CertificateFiles Ensure(const std::filesystem::path& dataDir);
};

} // namespace server
