#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

namespace platform {

namespace {

// EVP's block functions take int lengths, so long inputs go through in chunks that keep whole 3-byte groups.
constexpr size_t EncodeChunk = 3 * (1 << 20);
constexpr size_t DecodeChunk = 4 * (1 << 20);

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.resize((bytes.size() + 2) / 3 * 4 + 1);  // EVP writes a terminating NUL
    size_t written = 0;
    for (size_t at = 0; at < bytes.size(); at += EncodeChunk) {
        size_t length = std::min(EncodeChunk, bytes.size() - at);
        written += static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                       bytes.data() + at, static_cast<int>(length)));
    }
    out.resize(written);
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    for (size_t i = 0; i < text.size() - padding; ++i)
        if (!InAlphabet(text[i])) return std::nullopt;
    // EVP_DecodeBlock itself would skip blanks and accept stray padding; the checks above are what make it strict.

    std::vector<uint8_t> out(text.size() / 4 * 3);
    size_t written = 0;
    for (size_t at = 0; at < text.size(); at += DecodeChunk) {
        size_t length = std::min(DecodeChunk, text.size() - at);
        int decoded = EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + at),
                                      static_cast<int>(length));
        if (decoded < 0) return std::nullopt;
        written += static_cast<size_t>(decoded);
    }
    // The block decoder counts padding as zero bytes.
    out.resize(written - padding);
    return out;
}

}  // namespace platform
