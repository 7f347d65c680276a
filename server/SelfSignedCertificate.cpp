/*
 * Makes the server's own TLS certificate when the data folder does not hold one with its key.
 * Ensure returns an existing pair untouched; otherwise it makes a P-256 key, has MakeCertificate
 * build and sign a certificate with it, turns both into PEM text in memory and writes them out.
 * Both texts are complete before the first file is written, so a failure in OpenSSL leaves the
 * folder as it was.
 */
#include "server/SelfSignedCertificate.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "engine/core/AtomicFile.h"

namespace server {

namespace {

// Ten years of 365 days, 315360000 seconds, which fits even a 32-bit long.
constexpr long VALID_SECONDS = 10L * 365 * 24 * 3600;

// These deleters let unique_ptr release OpenSSL objects, also when Check throws halfway.
struct PkeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Deleter {
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BioDeleter {
    void operator()(BIO* bio) const { BIO_free(bio); }
};

void Check(bool ok, const char* step) {
    if (!ok) throw std::runtime_error(std::string("self-signed certificate: ") + step + " failed");
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject, as it signs itself. Extensions that are derived
    // from the certificate take their data from this context.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "making an extension");
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not adding worked, and before
    // Check can throw.
    X509_EXTENSION_free(extension);
    Check(added, "adding an extension");
}

std::unique_ptr<X509, X509Deleter> MakeCertificate(EVP_PKEY* key) {
    std::unique_ptr<X509, X509Deleter> cert(X509_new());
    Check(cert != nullptr, "X509_new");
    X509* c = cert.get();
    // X.509 counts versions from zero, so 2 means version 3, the one that allows extensions.
    Check(X509_set_version(c, 2) == 1, "setting the version");
    // A random serial, so a remade certificate is never confused with an earlier one.
    ASN1_INTEGER* serial = X509_get_serialNumber(c);
    BIGNUM* number = BN_new();
    // At most 63 bits, so the serial fits in eight bytes without looking negative.
    Check(number && BN_rand(number, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1, "drawing a serial");
    // The serial belongs to the certificate and is filled in place.
    BN_to_ASN1_INTEGER(number, serial);
    BN_free(number);
    // Validity starts an hour in the past, so a client whose clock is somewhat slow doesn't find
    // the certificate not yet valid.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), VALID_SECONDS);
    Check(X509_set_pubkey(c, key) == 1, "setting the key");
    // This points into the certificate, so the entries below land there directly and the name is
    // not freed here.
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Brick Spire"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    Check(X509_set_issuer_name(c, name) == 1, "setting the issuer");
    AddExtension(c, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(c, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(c, NID_ext_key_usage, "serverAuth");
    // OpenSSL computes this identifier from the public key, so the key must be set before this
    // line.
    AddExtension(c, NID_subject_key_identifier, "hash");
    // Clients compare the host they connect to with this list: the local name and the loopback
    // addresses for IPv4 and IPv6.
    AddExtension(c, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
    // Signing comes last because the signature covers all the fields above. X509_sign returns the
    // signature's length, hence the test for more than zero.
    Check(X509_sign(c, key, EVP_sha256()) > 0, "signing");
    return cert;
}

template <class Writer>
std::string ToPem(Writer write) {
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new(BIO_s_mem()));
    Check(bio && write(bio.get()), "writing PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // The data still belongs to the BIO, so it is copied before the BIO is freed on return.
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

CertificateFiles SelfSignedCertificate::Ensure(const std::filesystem::path& dataDir) {
    CertificateFiles files{dataDir / "server-cert.pem", dataDir / "server-key.pem"};
    // Both files must be there. If a run stopped after writing just the key, the next start makes
    // a new pair and replaces it.
    if (std::filesystem::exists(files.cert) && std::filesystem::exists(files.key)) return files;

    std::unique_ptr<EVP_PKEY, PkeyDeleter> key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "making a P-256 key");
    auto cert = MakeCertificate(key.get());
    const std::string keyPem = ToPem([&](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    const std::string certPem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()) == 1; });
    // The key first: a certificate on disk always has its key beside it.
    engine::AtomicFile::Write(files.key, keyPem);
    engine::AtomicFile::Write(files.cert, certPem);
    return files;
}

} // namespace server
