#pragma once
// The Rijndael block cipher in full, with blocks and keys of 128, 192 or 256 bits each, and CBC mode with PKCS7
// padding over it. OpenSSL has only AES, Rijndael's 128-bit-block subset; stored texts of ours use the 256-bit block,
// so that one is ours. Table-driven: fast, but not constant-time against an attacker who shares the processor cache.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Rijndael {
public:
    // Throws CryptoError unless the key is 16, 24 or 32 bytes and the block 16, 24 or 32.
    Rijndael(std::span<const uint8_t> key, size_t blockBytes);
    // Wipes the round keys.
    ~Rijndael();
    Rijndael(const Rijndael&) = default;
    Rijndael& operator=(const Rijndael&) = default;

    size_t BlockBytes() const { return _columns * 4; }

    // One block each, BlockBytes() long; `in` and `out` may be the same buffer.
    void EncryptBlock(const uint8_t* in, uint8_t* out) const;
    void DecryptBlock(const uint8_t* in, uint8_t* out) const;

    // CBC with PKCS7 padding: the IV is one block. Throws CryptoError on an IV of another size.
    std::vector<uint8_t> EncryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> plain) const;
    // Decrypts the whole cipher text, then checks the padding: the complete plain text or a CryptoError (also for a
    // length that is not a positive number of whole blocks), never a part of it.
    std::vector<uint8_t> DecryptCbc(std::span<const uint8_t> iv, std::span<const uint8_t> cipher) const;

private:
    static constexpr size_t MaxRoundKeyWords = 8 * 15;  // a 256-bit block over 14 rounds

    size_t _columns;  // Nb: 32-bit columns in a block
    size_t _rounds;   // Nr
    std::array<uint32_t, MaxRoundKeyWords> _encryptKeys{};
    std::array<uint32_t, MaxRoundKeyWords> _decryptKeys{};  // the equivalent inverse cipher's, in the order used
};

}  // namespace platform
