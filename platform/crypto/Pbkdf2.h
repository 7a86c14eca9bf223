#pragma once
// PBKDF2 key derivation (RFC 8018) over OpenSSL, for turning a pass phrase and a salt into key bytes.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Pbkdf2 {
public:
    enum class Hash { Sha1, Sha256 };

    // `length` bytes of key; throws CryptoError when iterations or length is 0.
    static std::vector<uint8_t> Derive(Hash hash, std::span<const uint8_t> password, std::span<const uint8_t> salt,
                                       uint32_t iterations, size_t length);
    static std::vector<uint8_t> Derive(Hash hash, std::string_view password, std::span<const uint8_t> salt,
                                       uint32_t iterations, size_t length);
};

}  // namespace platform
