/*
 * Derives key bytes with OpenSSL's PBKDF2 over HMAC. The text overload views the pass phrase as
 * bytes and hands over to the byte overload, which checks the counts and sizes before it allocates
 * the output.
 */
#include "platform/crypto/Pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "platform/crypto/CryptoError.h"

namespace platform {

std::vector<uint8_t> Pbkdf2::Derive(Hash hash, std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                    uint32_t iterations, size_t length) {
    // OpenSSL takes these values as int; the limits here and below keep the later casts from
    // changing them.
    if (iterations == 0 || iterations > INT_MAX) throw CryptoError("PBKDF2 needs 1 to 2^31-1 iterations");
    if (length == 0 || length > INT_MAX) throw CryptoError("PBKDF2 output length is out of range");
    if (password.size() > INT_MAX || salt.size() > INT_MAX) throw CryptoError("PBKDF2 input is too long");
    // Any value other than Sha1 gets SHA-256, so a new Hash member needs its own branch here.
    const EVP_MD* digest = hash == Hash::Sha1 ? EVP_sha1() : EVP_sha256();
    std::vector<uint8_t> key(length);
    // An empty span may have no data pointer; OpenSSL wants one.
    static const uint8_t kNothing = 0;
    const char* passwordData =
        password.empty() ? reinterpret_cast<const char*>(&kNothing) : reinterpret_cast<const char*>(password.data());
    const uint8_t* saltData = salt.empty() ? &kNothing : salt.data();
    if (PKCS5_PBKDF2_HMAC(passwordData, static_cast<int>(password.size()), saltData, static_cast<int>(salt.size()),
                          static_cast<int>(iterations), digest, static_cast<int>(length), key.data()) != 1) {
        throw CryptoError("PBKDF2 failed");
    }
    return key;
}

std::vector<uint8_t> Pbkdf2::Derive(Hash hash, std::string_view password, std::span<const uint8_t> salt,
                                    uint32_t iterations, size_t length) {
    // The characters go in as they are, without a terminator or a change of encoding.
    return Derive(hash, std::span(reinterpret_cast<const uint8_t*>(password.data()), password.size()), salt, iterations,
                  length);
}

}  // namespace platform
