/*
 * Computes MD5 digests with OpenSSL's one-shot call; the text overloads view their characters as
 * bytes, and the hex form spells out the digest that Of returns.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include "platform/crypto/CryptoError.h"

namespace platform {

Md5::Digest Md5::Of(std::span<const uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    static const uint8_t kNothing = 0;
    // An empty span may carry a null pointer, so a real address is passed along with length 0.
    if (EVP_Digest(bytes.empty() ? &kNothing : bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(),
                   nullptr) != 1 ||
        length != digest.size()) {
        throw CryptoError("MD5 failed");
    }
    return digest;
}

Md5::Digest Md5::Of(std::string_view bytes) {
    return Of(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Md5::Hex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : Of(bytes)) {
        // High half first: byte 0x0A becomes "0a", keeping its leading zero.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

std::string Md5::Hex(std::string_view bytes) {
    return Hex(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

}  // namespace platform
