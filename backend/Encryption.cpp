/*
 * Encrypts a text with the key from the settings and an IV derived from the timestamp, and checks
 * a received value by encrypting the same text again and comparing the two Base64 strings. The
 * settings are looked up during each encryption, so a missing key or letter table shows up as an
 * exception there.
 */
#include "backend/Encryption.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "backend/EncryptionSettings.h"
#include "core/data/DataCache.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace Orvane::Services::Backend {

namespace {

// Exactly ten entries are required because GetCharFromInt indexes the table with 0 to 9 and has no
// bounds check of its own.
bool IsLetterTable(const std::string& table) {
    return table.size() == 10 && std::all_of(table.begin(), table.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The letter table, or a refusal before anything is made with a table that does not match the server's.
const std::string& LetterTable() {
    const std::string& table = EncryptionSettings::Instance().DigitLetters;
    if (!IsLetterTable(table)) throw std::runtime_error(Encryption::kKeyMissing);
    return table;
}

std::vector<uint8_t> Key() {
    const std::string& key = EncryptionSettings::Instance().ENCRYPTION_KEY;
    if (key.empty()) throw std::runtime_error(Encryption::kKeyMissing);
    // The buffer starts as 32 zero bytes: a 20-byte key leaves 12 of them in place, and a 40-byte
    // key loses its last 8.
    std::vector<uint8_t> bytes(Encryption::kKeyBytes, 0);
    std::copy_n(key.begin(), std::min(key.size(), bytes.size()), bytes.begin());
    return bytes;
}

// The span only borrows the text's bytes, so the string must outlive it; Encrypt keeps the IV in a
// named local for this.
std::span<const uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string Encryption::Encrypt(const std::string& text, double timestamp) {
    const std::vector<uint8_t> key = Key();
    const std::string iv = GetIV(timestamp);
    if (iv.empty()) throw std::runtime_error("The timestamp has fewer than 8 digits: no IV can be made from it");
    return platform::Base64::Encode(platform::Aes::EncryptCbc(key, BytesOf(iv), BytesOf(text)));
}

std::string Encryption::Encrypt(int64_t value, double timestamp) {
    return Encrypt(std::to_string(value), timestamp);
}

bool Encryption::CheckEncryption(const std::string& value, const std::string& encrypted, double timestamp) {
    const std::string expected = Encrypt(value, timestamp);
    // Every byte is looked at whatever differs, so the time taken tells nothing of how much of a guess was right.
    unsigned char difference = expected.size() == encrypted.size() ? 0 : 1;
    // The shorter length keeps the loop inside both strings. A length mismatch has already set
    // difference to 1, so a matching prefix alone still gives false.
    const size_t length = std::min(expected.size(), encrypted.size());
    for (size_t i = 0; i < length; ++i) difference |= static_cast<unsigned char>(expected[i] ^ encrypted[i]);
    return difference == 0;
}

bool Encryption::CheckEncryption(int64_t value, const std::string& encrypted, double timestamp) {
    return CheckEncryption(std::to_string(value), encrypted, timestamp);
}

std::string Encryption::GetIV(double timestamp) {
    if (timestamp == 0) timestamp = GetTimeStamp();
    // For 1234567890123.9 the digits are "1234567890123" and the last eight "67890123"; their
    // eight letters, written twice, fill the 16 bytes of an AES block.
    const std::string digits = std::to_string(static_cast<int64_t>(std::trunc(timestamp)));
    if (digits.size() < 8) return {};
    std::string letters;
    for (char c : digits.substr(digits.size() - 8)) letters += GetCharFromInt(c >= '0' && c <= '9' ? c - '0' : 0);
    return letters + letters;
}

char Encryption::GetCharFromInt(int i) {
    const std::string& table = LetterTable();
    return table[i >= 1 && i <= 9 ? i : 0];
}

double Encryption::GetTimeStamp() {
    return DevTools::Cache::DataCache::GetTimeStamp();
}

}  // namespace Orvane::Services::Backend
