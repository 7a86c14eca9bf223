#pragma once
// Bytes from OpenSSL's cryptographic generator, for salts, IVs and keys. Unlike platform::Random it is never seeded
// by the app: a run's seed must not make secrets repeatable. Safe to call from any thread.

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class SecureRandom {
public:
    // Throws CryptoError when the generator cannot deliver; never hands back weaker bytes.
    static void Fill(std::span<uint8_t> out);
    static std::vector<uint8_t> Bytes(size_t count);
};

}  // namespace platform
