#pragma once
// MD5 digests over OpenSSL, for the signatures and checksums that peers define with it. Not for anything that has to
// resist a forger.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    static Digest Of(std::span<const uint8_t> bytes);
    static Digest Of(std::string_view bytes);
    // 32 lower-case hex digits.
    static std::string Hex(std::span<const uint8_t> bytes);
    static std::string Hex(std::string_view bytes);
};

}  // namespace platform
