/*
 * Encrypts and decrypts whole buffers in CBC mode through one routine that drives an OpenSSL
 * cipher context: start, update piece by piece, finish. Both public calls go through it and differ
 * in the direction flag and in the length check that decryption makes first. Nothing is kept
 * between calls, and a failure at any step throws, so no partial output reaches the caller.
 */
#include "platform/crypto/Aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "platform/crypto/CryptoError.h"

namespace platform {

namespace {

// Lets the unique_ptr free the context on every way out of Run, the throws included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

const EVP_CIPHER* CipherFor(size_t keyBytes) {
    switch (keyBytes) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptoError("AES key must be 16, 24 or 32 bytes");
    }
}

// OpenSSL counts lengths in int: large buffers go through in pieces.
constexpr size_t kPiece = size_t{1} << 30;

std::vector<uint8_t> Run(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                         std::span<const uint8_t> input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (iv.size() != Aes::BlockBytes) throw CryptoError("AES IV must be 16 bytes");
    Context context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        throw CryptoError("AES cipher could not start");
    }
    // The spare block leaves room for padding: 20 bytes of input encrypt to 32, and 16 also to 32,
    // since a full last block gains a whole block of padding.
    std::vector<uint8_t> output(input.size() + Aes::BlockBytes);
    size_t written = 0;
    // Empty input skips the loop, and the final call alone then produces the one padding block
    // when encrypting.
    for (size_t offset = 0; offset < input.size(); offset += kPiece) {
        const size_t length = std::min(kPiece, input.size() - offset);
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + written, &produced, input.data() + offset,
                             static_cast<int>(length)) != 1) {
            throw CryptoError("AES cipher failed");
        }
        // Counts what came out, not what went in: when decrypting, OpenSSL holds back the last
        // block until the final call.
        written += static_cast<size_t>(produced);
    }
    int produced = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &produced) != 1) {
        throw CryptoError(encrypt ? "AES cipher failed" : "bad padding");
    }
    written += static_cast<size_t>(produced);
    output.resize(written);
    return output;
}

}  // namespace

std::vector<uint8_t> Aes::EncryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                     std::span<const uint8_t> plain) {
    return Run(true, key, iv, plain);
}

std::vector<uint8_t> Aes::DecryptCbc(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                     std::span<const uint8_t> cipher) {
    // Called only for its throw, so that a bad key size is reported ahead of a bad text length.
    CipherFor(key.size());
    if (cipher.empty() || cipher.size() % BlockBytes != 0) {
        throw CryptoError("cipher text is not a whole number of blocks");
    }
    return Run(false, key, iv, cipher);
}

}  // namespace platform
