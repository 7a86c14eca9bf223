#pragma once
// The signature of signed routes and of the money and score fields: a text (or an integer's decimal text) encrypted
// with AES-256-CBC and PKCS7 under the shared key (EncryptionSettings), with an IV made of letters from the
// timestamp's last eight digits, as Base64. The server checks it by making the same text, so the scheme is what the
// server speaks: a deterministic IV, and encryption in the place of a MAC.
//
// Without a key or a letter table nothing is signed: Encrypt throws "Signing key is not set".

#include <cstdint>
#include <string>

namespace Orvane::Services::Backend {

class Encryption {
public:
    static constexpr const char* kKeyMissing = "Signing key is not set";
    static constexpr size_t kKeyBytes = 32;

    Encryption() = delete;

    // Base64 of the cipher text. A timestamp of 0 means now; one of fewer than 8 digits has no IV and throws.
    static std::string Encrypt(const std::string& text, double timestamp);
    static std::string Encrypt(int64_t value, double timestamp);
    // Whether `encrypted` is Encrypt of the value with that timestamp, compared in constant time.
    static bool CheckEncryption(const std::string& value, const std::string& encrypted, double timestamp);
    static bool CheckEncryption(int64_t value, const std::string& encrypted, double timestamp);

    // The last 8 digits of the whole timestamp as letters, twice (16 letters); empty below 8 digits.
    static std::string GetIV(double timestamp);
    // The letter of digit i (1-9); any other i takes the letter of 0.
    static char GetCharFromInt(int i);
    // The data cache's clock: whole milliseconds since 1970-01-01 UTC.
    static double GetTimeStamp();
};

}  // namespace Orvane::Services::Backend
