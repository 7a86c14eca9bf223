/*
 * Tests the Rijndael class, which unlike AES also takes blocks of 24 and 32 bytes. With the
 * 16-byte block its output is compared with the Aes class on random input; the larger blocks are
 * checked against published single-block answers. The remaining tests use mostly the 32-byte block
 * to pin down CBC padding, the refusal of damaged cipher text and the accepted sizes. Encryption
 * and decryption are checked separately where possible, since a round trip alone would not notice
 * an error common to both.
 */
#include "platform/crypto/Rijndael.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/crypto/Aes.h"
#include "platform/crypto/CryptoError.h"
#include "tests/platform/crypto/CryptoTestSupport.h"

namespace {

using platform::Aes;
using platform::CryptoError;
using platform::Rijndael;
using platform::testing::FromHex;
using platform::testing::ToHex;

std::vector<uint8_t> RandomBytes(std::mt19937& generator, size_t count) {
    // Drawn as int and then narrowed, because the standard does not allow this distribution for
    // 8-bit types.
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<uint8_t> bytes(count);
    for (auto& b : bytes) b = static_cast<uint8_t>(byte(generator));
    return bytes;
}

// At the 128-bit block Rijndael is AES, so OpenSSL is the reference for every key size, for CBC chaining and padding.
TEST(RijndaelTest, MatchesOpenSslAesAtThe128BitBlock) {
    // The fixed seed makes a failing round come up again on the next run.
    std::mt19937 generator(20240611);
    const size_t keySizes[] = {16, 24, 32};
    // The range includes the empty text as well as lengths that do and do not fill whole blocks.
    std::uniform_int_distribution<size_t> length(0, 700);
    for (int round = 0; round < 300; ++round) {
        // 300 rounds over three sizes give 100 rounds for each key size.
        const size_t keySize = keySizes[round % 3];
        const auto key = RandomBytes(generator, keySize);
        const auto iv = RandomBytes(generator, 16);
        const auto plain = RandomBytes(generator, length(generator));
        SCOPED_TRACE("key " + std::to_string(keySize) + " bytes, plain " + std::to_string(plain.size()) + " bytes");

        const Rijndael cipher(key, 16);
        const auto ours = cipher.EncryptCbc(iv, plain);
        const auto reference = Aes::EncryptCbc(key, iv, plain);
        ASSERT_EQ(ToHex(ours), ToHex(reference));
        // Each side decrypts the other's output, so padding and chaining have to agree in both
        // directions.
        ASSERT_EQ(cipher.DecryptCbc(iv, reference), plain);
        ASSERT_EQ(Aes::DecryptCbc(key, iv, ours), plain);
    }
}

// Brian Gladman's Rijndael test vectors for the larger blocks (plain text and keys are the leading bytes of the same
// two strings), as published with Bouncy Castle's RijndaelTest: one block, no chaining.
TEST(RijndaelTest, KnownAnswersForThe192And256BitBlocks) {
    const std::string plain = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
    const std::string key = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
    struct Case {
        size_t blockBytes;
        size_t keyBytes;
        const char* cipher;
    };
    const Case cases[] = {
        {24, 16, "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
        {24, 24, "725ae43b5f3161de806a7c93e0bca93c967ec1ae1b71e1cf"},
        {24, 32, "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
        {32, 16, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
        {32, 24, "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
        {32, 32, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("block " + std::to_string(c.blockBytes) + ", key " + std::to_string(c.keyBytes));
        // Two hex digits per byte: a 24-byte block takes the first 48 digits, a 32-byte block all
        // 64.
        const auto input = FromHex(plain.substr(0, 2 * c.blockBytes));
        const Rijndael cipher(FromHex(key.substr(0, 2 * c.keyBytes)), c.blockBytes);
        std::vector<uint8_t> output(c.blockBytes);
        cipher.EncryptBlock(input.data(), output.data());
        EXPECT_EQ(ToHex(output), c.cipher);
        // Decrypts in place, with the same buffer as source and target, so DecryptBlock must not
        // overwrite input it still needs.
        cipher.DecryptBlock(output.data(), output.data());
        EXPECT_EQ(output, input);
    }
}

TEST(RijndaelTest, PaddingAlwaysAddsBetweenOneByteAndAWholeBlock) {
    const Rijndael cipher(std::vector<uint8_t>(32, 0x42), 32);
    const std::vector<uint8_t> iv(32, 0x07);
    // With 31 bytes one byte of padding fills the block. With 32 the block is already full, so a
    // whole one is added and the result is 64. For 1000 the next multiple of 32 is 1024, which
    // makes 24 bytes of padding.
    const struct {
        size_t plain;
        size_t cipher;
    } cases[] = {{0, 32}, {1, 32}, {31, 32}, {32, 64}, {33, 64}, {1000, 1024}};
    for (const auto& c : cases) {
        SCOPED_TRACE("plain " + std::to_string(c.plain));
        const std::vector<uint8_t> plain(c.plain, 0xA5);
        const auto encrypted = cipher.EncryptCbc(iv, plain);
        EXPECT_EQ(encrypted.size(), c.cipher);
        EXPECT_EQ(cipher.DecryptCbc(iv, encrypted), plain);
    }
}

// A cipher text whose last block decrypts to the given bytes, so that each kind of bad padding is met for certain.
std::vector<uint8_t> CipherOfLastBlock(const Rijndael& cipher, const std::vector<uint8_t>& iv,
                                       std::vector<uint8_t> lastBlock) {
    // CBC decryption XORs the first decrypted block with the IV. Doing the same XOR before
    // encrypting cancels it out, so the caller's bytes come back unchanged. This works because the
    // cipher text is a single block; the IV must be at least as long as that block.
    for (size_t i = 0; i < lastBlock.size(); ++i) lastBlock[i] ^= iv[i];
    std::vector<uint8_t> out(lastBlock.size());
    cipher.EncryptBlock(lastBlock.data(), out.data());
    return out;
}

TEST(RijndaelTest, DamagedCipherTextIsRefusedNotTruncated) {
    const Rijndael cipher(std::vector<uint8_t>(32, 0x11), 32);
    const std::vector<uint8_t> iv(32, 0x22);

    std::vector<uint8_t> zeroPad(32, 'x');
    // The last byte gives the padding's length, and at least one byte is always added, so 0 is not
    // possible.
    zeroPad.back() = 0;
    std::vector<uint8_t> tooLong(32, 'x');
    // 33 would be more padding than the 32-byte block can hold.
    tooLong.back() = 33;
    std::vector<uint8_t> inconsistent(32, 'x');
    inconsistent[31] = 3;
    inconsistent[30] = 3;  // byte 29 should be 3 as well
    std::vector<uint8_t> good(32, 'x');
    // Valid padding of two bytes, built in the same way as the bad blocks. It shows that those are
    // refused for their padding and not because of how the helper makes them.
    good[31] = 2;
    good[30] = 2;

    EXPECT_THROW(cipher.DecryptCbc(iv, CipherOfLastBlock(cipher, iv, zeroPad)), CryptoError);
    EXPECT_THROW(cipher.DecryptCbc(iv, CipherOfLastBlock(cipher, iv, tooLong)), CryptoError);
    EXPECT_THROW(cipher.DecryptCbc(iv, CipherOfLastBlock(cipher, iv, inconsistent)), CryptoError);
    // 32 bytes less 2 of padding leave 30.
    EXPECT_EQ(cipher.DecryptCbc(iv, CipherOfLastBlock(cipher, iv, good)).size(), 30u);

    const auto whole = cipher.EncryptCbc(iv, std::vector<uint8_t>(40, 'y'));
    // 40 bytes are padded to 64, so the last length is 63. None of the lengths is a whole number
    // of blocks except 0, which lacks even the block that padding always gives.
    for (size_t length : {size_t{0}, size_t{31}, size_t{33}, whole.size() - 1}) {
        SCOPED_TRACE("length " + std::to_string(length));
        EXPECT_THROW(cipher.DecryptCbc(iv, std::span(whole).first(length)), CryptoError);
    }
    // The IV has to match this cipher's 32-byte block; the 16 bytes that AES uses are refused both
    // ways.
    EXPECT_THROW(cipher.DecryptCbc(std::vector<uint8_t>(16), whole), CryptoError);
    EXPECT_THROW(cipher.EncryptCbc(std::vector<uint8_t>(16), whole), CryptoError);
}

TEST(RijndaelTest, RefusesSizesOutsideTheCipher) {
    const std::vector<uint8_t> key16(16), key20(20);
    // Rijndael as published also allows 20-byte keys and blocks, but this class refuses both.
    EXPECT_THROW(Rijndael(key20, 16), CryptoError);
    EXPECT_THROW(Rijndael(key16, 20), CryptoError);
    EXPECT_THROW(Rijndael(std::vector<uint8_t>{}, 32), CryptoError);
    // Key and block size are chosen independently: a 16-byte key goes with a 24-byte block.
    EXPECT_NO_THROW(Rijndael(key16, 24));
}

}  // namespace
