#pragma once
// Symmetric encryption of texts under the build's pass phrase (OrvaneEncryptionSettings): a text becomes one
// self-contained Base64 text carrying its own salt and IV, and back. The form, in bytes before Base64:
//   0-31 salt (random) | 32-63 IV (random) | 64.. Rijndael-256 (256-bit block and key), CBC, PKCS7, of the UTF-8 text
// with the key from PBKDF2-HMAC-SHA1 over the pass phrase and the salt, 1000 iterations.
//
// The form carries no authentication tag, so a changed cipher text is noticed only when its padding breaks, and the
// key derivation is weak by today's measure; it stays because texts in this form must keep decrypting. Do not use it
// where tampering matters. Any failure (a missing pass phrase, text that is not Base64, a damaged or foreign cipher
// text) is logged and thrown; no partial result is ever returned. Safe on any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace Zorbel::Tools::Encryption {

class OrvaneEncryption {
public:
    // Key length in bits; the key, the salt and the IV are each Keysize / 8 bytes.
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;

    static std::string Encrypt(const std::string& plainText);
    static std::string Decrypt(const std::string& cipherText);
    // 32 bytes from the cryptographic random source.
    static std::vector<uint8_t> Generate256BitsOfRandomEntropy();

private:
    // The setting's phrase; throws when it is missing or empty (never an empty key).
    static std::string PassPhrase();
};

}  // namespace Zorbel::Tools::Encryption
