/*
 * Draws random texts, works out the screen rectangle of the native advert and writes prefixed log
 * lines. The short random-text calls only choose flags for GetRandomString, which builds an
 * alphabet and draws from it with a freshly seeded generator on each call. The advert's position
 * depends on its size, so GetNativeAdPos computes the size first. NativeAdSize and NativeAdPos
 * keep the first non-zero result in static fields shared by all callers.
 */
#include "game/race/common/CommonTools.h"

#include <cstring>
#include <vector>

#include "platform/crypto/SecureRandom.h"
#include "platform/device/Screen.h"
#include "platform/random/Random.h"
#include "platform/random/RandomGenerator.h"
#include "platform/ui/InputField.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kPunctuation = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";

// Splits a UTF-8 text into its characters; a broken sequence counts byte by byte, so nothing is lost.
void AppendCharacters(std::string_view text, std::vector<std::string_view>& out) {
    // Ends because each pass removes at least one byte. The pieces are views into `text`, so the
    // caller's string must outlive `out`.
    while (!text.empty()) {
        const std::string_view character = platform::InputField::FirstCharacters(text, 1);
        out.push_back(character);
        text.remove_prefix(character.size());
    }
}

}  // namespace

std::string CommonTools::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                         std::string_view custom) {
    if (length <= 0) return {};
    std::vector<std::string_view> alphabet;
    // Duplicates are kept and weigh the draw: custom "7" with the digits on gives 11 entries, two
    // of them "7", so it comes up 2 times in 11.
    AppendCharacters(custom, alphabet);
    if (useNum) AppendCharacters(kDigits, alphabet);
    if (useLow) AppendCharacters(kLower, alphabet);
    if (useUpp) AppendCharacters(kUpper, alphabet);
    if (useSpe) AppendCharacters(kPunctuation, alphabet);
    if (alphabet.empty()) return {};

    uint8_t seedBytes[4];
    platform::SecureRandom::Fill(seedBytes);
    uint32_t seed = 0;
    // Copying the bytes avoids reading them through a wrongly typed pointer; their order does not
    // matter in a random seed.
    std::memcpy(&seed, seedBytes, sizeof seed);
    platform::RandomGenerator generator(seed);

    std::string result;
    // Reserves one byte per character; multi-byte custom characters make the string grow past
    // this.
    result.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) result += alphabet[generator.Below(alphabet.size())];
    return result;
}

std::string CommonTools::RandomString(int length) {
    return GetRandomString(length, false, true, true, false);
}

std::string CommonTools::RandomNumbers(int length) {
    return GetRandomString(length, true, false, false, false);
}

bool CommonTools::RandomProbability(float percentage) {
    return platform::Random::Probability(percentage);
}

glm::vec2 CommonTools::GetNativeAdSize() {
    // Divides before multiplying, in whole numbers: 1080 and 1085 both give 108 x 9 = 972, and the
    // height is then 544.
    const int width = platform::Screen::Width() / 10 * 9;
    const int height = static_cast<int>(width * 0.56);
    return {static_cast<float>(width), static_cast<float>(height)};
}

glm::vec2 CommonTools::GetNativeAdPos(float ratio) {
    const int screenWidth = platform::Screen::Width();
    const int screenHeight = platform::Screen::Height();
    const glm::vec2 size = GetNativeAdSize();
    const int x = static_cast<int>((screenWidth - size.x) * 0.5);
    // On a 1080 x 1920 screen with ratio 1.7: 1920 - 192 x 1.7 - 544 = 1049.6, so y is 1049, and x
    // is 54.
    const int y = static_cast<int>(screenHeight - (screenHeight / 10) * static_cast<double>(ratio) - size.y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

glm::vec2 CommonTools::NativeAdSize() {
    // (0, 0) stands for "not computed yet"; once set, the value no longer follows a change of
    // screen size.
    if (nativeSize == glm::vec2(0.0f, 0.0f)) nativeSize = GetNativeAdSize();
    return nativeSize;
}

glm::vec2 CommonTools::NativeAdPos() {
    if (nativePos == glm::vec2(0.0f, 0.0f)) nativePos = GetNativeAdPos();
    return nativePos;
}

std::array<int32_t, 4> CommonTools::GetNativeAdPosAndSize() {
    const glm::vec2 size = NativeAdSize();
    const glm::vec2 pos = NativeAdPos();
    return {static_cast<int32_t>(size.x), static_cast<int32_t>(size.y), static_cast<int32_t>(pos.x),
            static_cast<int32_t>(pos.y)};
}

void CommonTools::Log(std::string_view text, int type) {
    static constexpr std::string_view kPrefixes[] = {"", "=====> ", "@@@@@@ ", "###### "};
    // Keeps the index inside kPrefixes, which has entries 0 to 3.
    if (type < 0 || type > 3) return;
    platform::Log::Infof("{}{}", kPrefixes[type], text);
}

void CommonTools::SaveRenderToTex2D(const platform::RenderTexture* /*texture*/, std::string_view /*path*/) {}
