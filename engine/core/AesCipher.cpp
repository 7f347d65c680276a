/*
 * Both directions of the cipher share one function, Run, which hands the input to OpenSSL's EVP
 * interface piece by piece and gathers the output in one buffer. Decrypt and Encrypt differ just
 * in the flag they pass. A failed OpenSSL call ends in a CipherError, so the caller gets the whole
 * result or none.
 */
#include "engine/core/AesCipher.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>

namespace engine {
namespace {

std::vector<uint8_t> Run(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         std::span<const uint8_t> bytes) {
    if (key.size() != 16 || iv.size() != 16) throw CipherError("AES-128 needs a 16-byte key and vector");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        throw CipherError("AES could not be set up");
    }
    // Leaves room for one block more than the input, since padding adds 1 to 16 bytes: 32 bytes
    // encipher to 48, and an empty input to 16.
    std::vector<uint8_t> out(bytes.size() + 16);
    int written = 0, last = 0;
    // Pieces of 2048 bytes keep the lengths far inside an int.
    for (std::size_t at = 0; at < bytes.size(); at += 2048) {
        int piece = static_cast<int>(std::min<std::size_t>(2048, bytes.size() - at));
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), out.data() + written, &produced, bytes.data() + at, piece) != 1) {
            throw CipherError("AES failed");
        }
        written += produced;
    }
    // Deciphering holds the last block back until this call, which checks its padding and strips
    // it; enciphering writes the padded last block here.
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1) {
        throw CipherError("the bytes are no AES-enciphered data of this key (bad padding)");
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::vector<uint8_t> AesCipher::Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> bytes) {
    return Run(false, key, iv, bytes);
}

std::vector<uint8_t> AesCipher::Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                        std::span<const uint8_t> bytes) {
    return Run(true, key, iv, bytes);
}

}  // namespace engine
