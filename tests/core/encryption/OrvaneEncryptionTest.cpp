/*
 * Encrypts texts with the configured pass phrase and checks that they decrypt to the same bytes.
 * The encrypted form is Base64 over a 32-byte salt, a 32-byte IV and the CBC cipher text, and salt
 * and phrase together give the key. One helper builds this form from the platform's primitives, so
 * Decrypt is checked against something other than Encrypt. Failures have to be logged once and
 * thrown. Phrase and log tags are process-wide, set up for each test and reset after it.
 */
#include "core/encryption/OrvaneEncryption.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/encryption/OrvaneEncryptionSettings.h"
#include "core/log/ZorbelLog.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/crypto/Rijndael.h"
#include "platform/log/Log.h"

namespace {

using Orvane::Services::UI::Console::ConsoleTagEnablerObject;
using Orvane::Services::UI::Console::LogSource;
using Orvane::Services::UI::Console::ZorbelLog;
using Zorbel::Tools::Encryption::OrvaneEncryption;
using Zorbel::Tools::Encryption::OrvaneEncryptionSettings;

constexpr const char* kPhrase = "k3Y!tEst-Phrase_0123456789abcdef";  // 32 printable characters, for tests only

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The form made by hand from the primitives: salt, IV, then the cipher text under the phrase's derived key.
std::string EncryptByHand(const std::string& phrase, const std::vector<uint8_t>& salt, const std::vector<uint8_t>& iv,
                          const std::string& plain) {
    // Hash, 1000 rounds and the 32-byte key length must all match what Decrypt uses, or the text
    // will not open.
    const auto key = platform::Pbkdf2::Derive(platform::Pbkdf2::Hash::Sha1, phrase, salt, 1000, 32);
    // The block is 32 bytes, not the 16 of AES, so the IV is 32 bytes too.
    const auto cipher = platform::Rijndael(key, 32).EncryptCbc(iv, Bytes(plain));
    std::vector<uint8_t> all = salt;
    all.insert(all.end(), iv.begin(), iv.end());
    all.insert(all.end(), cipher.begin(), cipher.end());
    return platform::Base64::Encode(all);
}

class OrvaneEncryptionTest : public testing::Test {
protected:
    OrvaneEncryptionTest() {
        UsePhrase(kPhrase);
        ZorbelLog::SetConsoleTagEnablerObject(std::make_shared<ConsoleTagEnablerObject>());
        // The enabler has to be installed before its tag can be switched on; the tests that read
        // the log rely on both.
        ZorbelLog::consoleTagEnablerObject().EnableTag(LogSource::Zorbel, true);
    }
    ~OrvaneEncryptionTest() override {
        // Clears the shared settings so that the test phrase does not reach later tests.
        OrvaneEncryptionSettings::SetInstance(nullptr);
        ZorbelLog::SetConsoleTagEnablerObject(nullptr);
    }
    static void UsePhrase(std::string phrase) {
        // A new settings object replaces the old one, so a test can change the phrase halfway
        // through.
        auto settings = std::make_shared<OrvaneEncryptionSettings>();
        settings->PassPhrase = std::move(phrase);
        OrvaneEncryptionSettings::SetInstance(settings);
    }
};

TEST_F(OrvaneEncryptionTest, TextsRoundTripWholeInTheSaltIvCipherForm) {
    struct Case {
        std::string plain;
        size_t cipherBytes;  // after the 64 bytes of salt and IV
    };
    // Padding adds at least one byte and fills up to a multiple of 32. So 31 bytes give 32, while
    // 32 bytes already need a second block and give 64. The long text has 300003 bytes and takes
    // 9376 blocks, or 300032 bytes.
    const Case cases[] = {
        {"", 32},
        {std::string(31, 'a'), 32},
        {std::string(32, 'a'), 64},
        {"\xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x8c\xe4\xb8\x96\xe7\x95\x8c", 32},  // 你好，世界
        // Far beyond any single read of a stream: the whole text comes back, not a first part of it.
        {std::string(300000, 'z') + "end", 300032},
    };
    for (const Case& c : cases) {
        const std::string encrypted = OrvaneEncryption::Encrypt(c.plain);
        const auto decoded = platform::Base64::Decode(encrypted);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->size(), 64 + c.cipherBytes) << c.plain.size();
        EXPECT_EQ(OrvaneEncryption::Decrypt(encrypted), c.plain) << c.plain.size();
    }
    // 64 bytes of salt and IV plus one block make 96 bytes, which Base64 turns into 128
    // characters.
    EXPECT_EQ(OrvaneEncryption::Encrypt("").size(), 128u);
}

TEST_F(OrvaneEncryptionTest, EachEncryptionDrawsItsOwnSaltAndIvAndReadsTheFormAsPublished) {
    const std::string first = OrvaneEncryption::Encrypt("coins=120");
    const std::string second = OrvaneEncryption::Encrypt("coins=120");
    const auto a = *platform::Base64::Decode(first);
    const auto b = *platform::Base64::Decode(second);
    // Cuts 32 bytes out of the decoded text: the salt starts at 0, the IV at 32.
    auto part = [](const std::vector<uint8_t>& bytes, size_t from) {
        return std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                                    bytes.begin() + static_cast<std::ptrdiff_t>(from + 32));
    };
    EXPECT_NE(part(a, 0), part(b, 0)) << "salts";
    EXPECT_NE(part(a, 32), part(b, 32)) << "IVs";
    EXPECT_NE(part(a, 0), part(a, 32)) << "two independent draws";
    // Both texts open although their salts and IVs differ, because Decrypt takes these from the
    // text itself.
    EXPECT_EQ(OrvaneEncryption::Decrypt(first), "coins=120");
    EXPECT_EQ(OrvaneEncryption::Decrypt(second), "coins=120");

    const std::vector<uint8_t> salt(32, 0x11);
    const std::vector<uint8_t> iv(32, 0x22);
    // Encrypt has no part in this text, so a change made to both directions at once would still
    // fail here.
    EXPECT_EQ(OrvaneEncryption::Decrypt(EncryptByHand(kPhrase, salt, iv, "made by hand")), "made by hand");
    EXPECT_EQ(OrvaneEncryption::Generate256BitsOfRandomEntropy().size(), 32u);
}

TEST_F(OrvaneEncryptionTest, DamagedOrForeignTextsAreLoggedAndThrownWithNoPartialResult) {
    const std::vector<uint8_t> salt(32, 0x33);
    const std::vector<uint8_t> iv(32, 0x44);
    const std::string good = EncryptByHand(kPhrase, salt, iv, "a secret of forty bytes, give or take...");
    auto cut = *platform::Base64::Decode(good);
    // One byte less leaves the cipher text short of a whole block.
    cut.pop_back();
    // The inputs get further one by one: no Base64, too short for salt and IV, no cipher text, a
    // broken block, and last a well-formed text whose only flaw is the other phrase.
    const std::string inputs[] = {
        "not base64 at all!",
        platform::Base64::Encode(std::vector<uint8_t>(40, 1)),  // shorter than salt and IV
        platform::Base64::Encode(std::vector<uint8_t>(64, 1)),  // no cipher block at all
        platform::Base64::Encode(cut),                          // not a whole number of blocks
        EncryptByHand("another-phrase-of-32-characters!", salt, iv, "a secret of forty bytes, give or take..."),
    };
    for (const std::string& input : inputs) {
        platform::LogCapture capture;
        EXPECT_ANY_THROW(OrvaneEncryption::Decrypt(input)) << input;
        // One line for each failure, so a caller that catches the exception need not log it again.
        // The capture is made anew for each input and counts only its own lines.
        ASSERT_EQ(capture.Lines().size(), 1u) << input;
        // Finding the tag at position 0 means that the line starts with it.
        EXPECT_EQ(capture.Lines()[0].text.rfind("[zorbel]: ", 0), 0u);
    }
}

TEST_F(OrvaneEncryptionTest, WithoutAPassPhraseNothingIsEncryptedOrDecrypted) {
    // Made while the phrase is still set, so the later refusal to decrypt is due to the empty
    // phrase and not to a bad text.
    const std::string encrypted = OrvaneEncryption::Encrypt("kept");
    UsePhrase("");
    platform::LogCapture capture;
    EXPECT_THROW(OrvaneEncryption::Encrypt("kept"), std::runtime_error);
    EXPECT_THROW(OrvaneEncryption::Decrypt(encrypted), std::runtime_error);
    // One line from Encrypt and one from Decrypt: both check the phrase before doing any work.
    EXPECT_EQ(capture.Count("No encryption pass phrase is set"), 2u);
    EXPECT_EQ(capture.Count(kPhrase), 0u) << "the phrase is never logged";
}

}  // namespace
