/*
 * Draws bytes from OpenSSL's generator; Bytes allocates the buffer and leaves the filling, and a
 * possible throw, to Fill.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "platform/crypto/CryptoError.h"

namespace platform {

void SecureRandom::Fill(std::span<uint8_t> out) {
    while (!out.empty()) {
        // RAND_bytes counts in int, so a longer span is filled in pieces of at most INT_MAX.
        const size_t piece = std::min<size_t>(out.size(), INT_MAX);
        if (RAND_bytes(out.data(), static_cast<int>(piece)) != 1) throw CryptoError("the random generator failed");
        out = out.subspan(piece);
    }
}

std::vector<uint8_t> SecureRandom::Bytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    Fill(bytes);
    return bytes;
}

}  // namespace platform
