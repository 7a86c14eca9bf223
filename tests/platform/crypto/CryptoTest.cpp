/*
 * Checks AES in CBC mode, PBKDF2, MD5 and the random source against published values, round trips
 * and refused input. Expected values are kept as hex text and converted by the helpers in the
 * support header, so they can be compared with the standards by eye. Wrong sizes and damaged data
 * have to end in CryptoError, not in a shortened or empty result.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/crypto/Aes.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/SecureRandom.h"
#include "tests/platform/crypto/CryptoTestSupport.h"

namespace {

using platform::Aes;
using platform::CryptoError;
using platform::Md5;
using platform::Pbkdf2;
using platform::SecureRandom;
using platform::testing::Bytes;
using platform::testing::FromHex;
using platform::testing::ToHex;

// NIST SP 800-38A, F.2.1 and F.2.5 (CBC-AES128 and CBC-AES256), first block; padding adds a second block.
TEST(AesTest, CbcMatchesThePublishedVectors) {
    const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    // The keys have 32 and 64 hex digits, so 16 and 32 bytes: the key's length alone selects
    // AES-128 or AES-256.
    const struct {
        const char* key;
        const char* cipher;
    } cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    for (const auto& c : cases) {
        const auto encrypted = Aes::EncryptCbc(FromHex(c.key), iv, plain);
        // The plain text fills its 16-byte block exactly, so padding adds a whole further block:
        // 16 + 16 = 32.
        ASSERT_EQ(encrypted.size(), 32u);
        // The published vectors have no padding, so only the first block can be compared with
        // them.
        EXPECT_EQ(ToHex(std::span(encrypted).first(16)), c.cipher);
        EXPECT_EQ(Aes::DecryptCbc(FromHex(c.key), iv, encrypted), plain);
    }
}

TEST(AesTest, DamagedCipherTextAndWrongSizesThrow) {
    const std::vector<uint8_t> key(32, 1), iv(16, 2);
    // Without its padding block, the first block decrypts to a plain text ending in 0x00: never valid padding.
    std::vector<uint8_t> plain(16, 'a');
    plain.back() = 0;
    const auto encrypted = Aes::EncryptCbc(key, iv, plain);
    EXPECT_THROW(Aes::DecryptCbc(key, iv, std::span(encrypted).first(16)), CryptoError);
    // 20 bytes are one block and a piece of another.
    EXPECT_THROW(Aes::DecryptCbc(key, iv, std::span(encrypted).first(20)), CryptoError);
    // Even an empty plain text encrypts to one block of padding, so empty cipher text cannot be
    // genuine.
    EXPECT_THROW(Aes::DecryptCbc(key, iv, std::vector<uint8_t>{}), CryptoError);
    // AES keys have 16, 24 or 32 bytes; 20 is none of them.
    EXPECT_THROW(Aes::EncryptCbc(std::vector<uint8_t>(20), iv, plain), CryptoError);
    // The IV is as long as the block, 16 bytes, also when the key has 32.
    EXPECT_THROW(Aes::EncryptCbc(key, std::vector<uint8_t>(32), plain), CryptoError);
}

// RFC 6070 (HMAC-SHA1) and RFC 7914 section 11 (HMAC-SHA256).
TEST(Pbkdf2Test, DerivesThePublishedKeys) {
    const struct {
        Pbkdf2::Hash hash;
        const char* password;
        const char* salt;
        uint32_t iterations;
        const char* key;
    } cases[] = {
        {Pbkdf2::Hash::Sha1, "password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {Pbkdf2::Hash::Sha1, "password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {Pbkdf2::Hash::Sha1, "password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {Pbkdf2::Hash::Sha256, "passwd", "salt", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
         "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    };
    for (const auto& c : cases) {
        // Two hex digits make a byte: the SHA-1 keys have 40 digits, so 20 bytes, which is one
        // hash output. The SHA-256 key has 128 digits, so 64 bytes, which takes two outputs and
        // thereby tests the block counter as well.
        const size_t length = std::string(c.key).size() / 2;
        EXPECT_EQ(ToHex(Pbkdf2::Derive(c.hash, c.password, Bytes(c.salt), c.iterations, length)), c.key);
    }
    // Zero iterations and a zero key length are both refused, as neither would give a usable key.
    EXPECT_THROW(Pbkdf2::Derive(Pbkdf2::Hash::Sha1, "p", Bytes("s"), 0, 32), CryptoError);
    EXPECT_THROW(Pbkdf2::Derive(Pbkdf2::Hash::Sha1, "p", Bytes("s"), 1, 0), CryptoError);
}

// RFC 1321, appendix A.5.
TEST(Md5Test, DigestsThePublishedTexts) {
    EXPECT_EQ(Md5::Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
    // The raw digest has to be the same value that Hex prints.
    EXPECT_EQ(ToHex(Md5::Of("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(SecureRandomTest, DrawsFreshBytesOfTheAskedLength) {
    EXPECT_TRUE(SecureRandom::Bytes(0).empty());
    // Kept as text: g++ 12 at -O3 misreads the byte-vector ordering a std::set of vectors needs.
    std::set<std::string> draws;
    for (int i = 0; i < 8; ++i) {
        const auto bytes = SecureRandom::Bytes(32);
        ASSERT_EQ(bytes.size(), 32u);
        draws.insert(std::string(bytes.begin(), bytes.end()));
    }
    // A set drops duplicates, so 8 entries mean 8 different draws. Two equal draws of 32 random
    // bytes are too unlikely to make this fail by chance.
    EXPECT_EQ(draws.size(), 8u);
}

}  // namespace
