#pragma once
// AES in CBC mode with PKCS7 padding over OpenSSL, on whole buffers. The key's length picks AES-128, -192 or -256;
// the IV is one 16-byte block. There is no authentication tag: callers that must detect tampering add their own.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Aes {
public:
    static constexpr size_t BlockBytes = 16;

    // Throws CryptoError on a key that is not 16, 24 or 32 bytes or an IV that is not 16.
    static std::vector<uint8_t> EncryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> plain);
    // Processes the whole cipher text and checks the padding at the end: returns the complete plain text or throws
    // CryptoError (also for a length that is not a positive number of whole blocks), never a part of it.
    static std::vector<uint8_t> DecryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                           std::span<const uint8_t> cipher);
};

}  // namespace platform
