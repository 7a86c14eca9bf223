/*
 * Turns a text into one Base64 string and back under the configured pass phrase. Encrypt draws a
 * salt and an IV, derives a key from phrase and salt, and writes salt, IV and cipher text one
 * after another; Decrypt cuts that layout apart and derives the same key from the stored salt.
 * Both do all their work inside Logged, so an exception from any step is logged and still reaches
 * the caller.
 */
#include "core/encryption/OrvaneEncryption.h"

#include <exception>
#include <stdexcept>

#include "core/encryption/OrvaneEncryptionSettings.h"
#include "core/log/ZorbelLog.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Rijndael.h"
#include "platform/crypto/SecureRandom.h"

namespace Zorbel::Tools::Encryption {

using Orvane::Services::UI::Console::ZorbelLog;

namespace {

// 256 / 8 = 32. It is also the block size given to the cipher and the offset Decrypt cuts at, so
// another value makes existing texts unreadable.
constexpr size_t kBytes = OrvaneEncryption::Keysize / 8;

std::vector<uint8_t> DeriveKey(const std::string& passPhrase, std::span<const uint8_t> salt) {
    return platform::Pbkdf2::Derive(platform::Pbkdf2::Hash::Sha1, passPhrase, salt,
                                    OrvaneEncryption::DerivationIterations, kBytes);
}

// Logs the failure as the publisher code does and passes it on unchanged.
template <class F>
auto Logged(F&& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        ZorbelLog::LogError(e);
        // A bare throw passes on the original object, so a CryptoError keeps its type; "throw e"
        // would slice it to std::exception.
        throw;
    }
}

}  // namespace

std::string OrvaneEncryption::PassPhrase() {
    std::string phrase = OrvaneEncryptionSettings::Instance().PassPhrase;
    if (phrase.empty()) {
        throw std::runtime_error(
            "No encryption pass phrase is set (PassPhrase of ZorbelData/OrvaneEncryptionSettings)");
    }
    return phrase;
}

std::vector<uint8_t> OrvaneEncryption::Generate256BitsOfRandomEntropy() {
    return platform::SecureRandom::Bytes(kBytes);
}

std::string OrvaneEncryption::Encrypt(const std::string& plainText) {
    return Logged([&] {
        const std::string phrase = PassPhrase();
        const std::vector<uint8_t> salt = Generate256BitsOfRandomEntropy();
        const std::vector<uint8_t> iv = Generate256BitsOfRandomEntropy();
        const std::span<const uint8_t> plain(reinterpret_cast<const uint8_t*>(plainText.data()), plainText.size());
        const platform::Rijndael cipher(DeriveKey(phrase, salt), kBytes);
        const std::vector<uint8_t> encrypted = cipher.EncryptCbc(iv, plain);
        std::vector<uint8_t> out;
        out.reserve(salt.size() + iv.size() + encrypted.size());
        // Decrypt relies on this order. A 5-byte text is padded to one 32-byte block, giving 32 +
        // 32 + 32 = 96 bytes, or 128 Base64 characters.
        out.insert(out.end(), salt.begin(), salt.end());
        out.insert(out.end(), iv.begin(), iv.end());
        out.insert(out.end(), encrypted.begin(), encrypted.end());
        return platform::Base64::Encode(out);
    });
}

std::string OrvaneEncryption::Decrypt(const std::string& cipherText) {
    return Logged([&] {
        const std::string phrase = PassPhrase();
        const auto bytes = platform::Base64::Decode(cipherText);
        if (!bytes) throw platform::CryptoError("The encrypted text is not Base64");
        // The subspan calls below need at least 64 bytes; going past the end of a span is
        // undefined behaviour.
        if (bytes->size() < 2 * kBytes)
            throw platform::CryptoError("The encrypted text is too short for its salt and IV");
        // The spans only view the decoded bytes, which must stay alive until DecryptCbc returns.
        const std::span<const uint8_t> all(*bytes);
        const std::span<const uint8_t> salt = all.subspan(0, kBytes);
        const std::span<const uint8_t> iv = all.subspan(kBytes, kBytes);
        const platform::Rijndael cipher(DeriveKey(phrase, salt), kBytes);
        // The whole cipher text, then the padding check: the complete plain text or an error.
        const std::vector<uint8_t> plain = cipher.DecryptCbc(iv, all.subspan(2 * kBytes));
        return std::string(plain.begin(), plain.end());
    });
}

}  // namespace Zorbel::Tools::Encryption
