// The request signature against vectors made outside the code, with OpenSSL's command line.
#include "backend/Encryption.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "backend/EncryptionSettings.h"
#include "tests/backend/BackendRun.h"

namespace {

using backendtest::kTestKey;
using backendtest::kTestLetters;
using backendtest::UseSigningSettings;
using Orvane::Services::Backend::Encryption;
using Orvane::Services::Backend::EncryptionSettings;

constexpr double kTimestamp = 1782907200123;  // ends in 07200123: the IV "QIEQQWER" twice with kTestLetters

class EncryptionTest : public ::testing::Test {
protected:
    EncryptionTest() { UseSigningSettings(kTestKey, kTestLetters); }
    ~EncryptionTest() override { EncryptionSettings::SetInstance(nullptr); }
};

TEST_F(EncryptionTest, SignaturesMatchVectorsMadeWithTheOpenSSLCommand) {
    // Each expected text is the output of
    //   printf '%s' "<text>" | openssl enc -aes-256-cbc -nosalt -base64 -A -K <key hex> -iv <IV hex>
    // with the IV hex 51494551515745525149455151574552 ("QIEQQWERQIEQQWER") and the key hex given below.
    struct Case {
        std::string key;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        // -K 546573745369676e696e674b6579303132333435363738396162636465666768
        {kTestKey, "1782907200123user-42", "shwNNVo6ocRsuE9tLPuSPFRSbrPpgfhVrCpedQwvG/I="},
        // A longer key is cut at 32 bytes: the same vector.
        {std::string(kTestKey) + "EXTRA", "1782907200123user-42", "shwNNVo6ocRsuE9tLPuSPFRSbrPpgfhVrCpedQwvG/I="},
        // A shorter key is padded with zeros: -K 73686f7274 followed by 54 zeros.
        {"short", "1782907200123", "Xl61s3sE4W1xGj0too3asg=="},
    };
    for (const Case& c : cases) {
        UseSigningSettings(c.key, kTestLetters);
        EXPECT_EQ(Encryption::Encrypt(c.text, kTimestamp), c.expected) << c.key;
    }
    // An integer is signed as its decimal text: -K of kTestKey as in the first case.
    UseSigningSettings(kTestKey, kTestLetters);
    EXPECT_EQ(Encryption::Encrypt(int64_t{1782907200123}, kTimestamp), "MBX6zHI88BKOZUDt+XEIJA==");
}

TEST_F(EncryptionTest, TheIVTakesTheLastEightDigitsOnly) {
    EXPECT_EQ(Encryption::GetIV(kTimestamp), "QIEQQWERQIEQQWER");
    EXPECT_EQ(Encryption::GetIV(9990907200123.0), Encryption::GetIV(kTimestamp)) << "leading digits do not count";
    EXPECT_EQ(Encryption::GetIV(12345678), "WERTYUIOWERTYUIO");
    EXPECT_EQ(Encryption::GetIV(1234567), "") << "fewer than 8 digits give no IV";
    EXPECT_THROW(Encryption::Encrypt("x", 1234567), std::runtime_error);
    EXPECT_EQ(Encryption::GetCharFromInt(9), 'P');
    EXPECT_EQ(Encryption::GetCharFromInt(0), 'Q');
    EXPECT_EQ(Encryption::GetCharFromInt(10), 'Q') << "anything but 1-9 takes the letter of 0";
    EXPECT_EQ(Encryption::GetCharFromInt(-3), 'Q');
    EXPECT_EQ(Encryption::GetIV(0).size(), 16u) << "0 means now";
}

TEST_F(EncryptionTest, WithoutAKeyOrAProperLetterTableNothingIsSigned) {
    struct Case {
        std::string key;
        std::string letters;
    };
    const Case cases[] = {
        {"", kTestLetters},       {kTestKey, ""},           {kTestKey, "QWERTYUIO"},
        {kTestKey, "qwertyuiop"}, {kTestKey, "QWERTYUIO1"}, {kTestKey, "QWERTYUIOPA"},
    };
    for (const Case& c : cases) {
        UseSigningSettings(c.key, c.letters);
        try {
            Encryption::Encrypt("1782907200123", kTimestamp);
            ADD_FAILURE() << "signed with key '" << c.key << "' and letters '" << c.letters << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Signing key is not set");
        }
    }
}

TEST_F(EncryptionTest, CheckEncryptionAcceptsOnlyTheExactSignature) {
    const std::string signature = Encryption::Encrypt(int64_t{250}, kTimestamp);
    EXPECT_TRUE(Encryption::CheckEncryption(int64_t{250}, signature, kTimestamp));
    EXPECT_TRUE(Encryption::CheckEncryption("250", signature, kTimestamp));
    EXPECT_FALSE(Encryption::CheckEncryption(int64_t{251}, signature, kTimestamp));
    EXPECT_FALSE(Encryption::CheckEncryption(int64_t{250}, signature, kTimestamp + 1));
    EXPECT_FALSE(Encryption::CheckEncryption(int64_t{250}, signature.substr(0, signature.size() - 1), kTimestamp));
    EXPECT_FALSE(Encryption::CheckEncryption(int64_t{250}, signature + "A", kTimestamp));
}

}  // namespace
