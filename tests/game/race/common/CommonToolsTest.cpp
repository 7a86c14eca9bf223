/*
 * Checks the race's small shared helpers one by one, each test building the scene objects,
 * settings or log capture it needs. The fixture supplies a fresh run of the platform, whose clock
 * moves when a test steps it through Seconds, so the tap timings involve no real waiting. Random
 * helpers are judged by many draws against bands wide enough for chance. The advert rectangle
 * lives in static members that outlast a run, which is why the fixture below clears them and why
 * one test restarts the run on purpose. Components are wired through their public fields, in place
 * of a loaded scene.
 */
#include "game/race/common/CommonTools.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/race/common/CheckIsChildZero.h"
#include "game/race/common/MultiClickButton.h"
#include "game/race/common/Take2DSprite.h"
#include "game/race/view/FxController.h"
#include "game/race/view/SoundController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/game/race/GameRunFixture.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

class CommonToolsTest : public gametest::GameRunFixture {
protected:
    // Static members survive both the end of a test and Restart, so a rectangle left by an earlier
    // test would otherwise decide the result of the next one.
    CommonToolsTest() {
        CommonTools::nativeSize = {0, 0};
        CommonTools::nativePos = {0, 0};
    }
};

// The UTF-8 characters of a text.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence: é starts with 0xC3 and takes 2 bytes, 中
        // starts with 0xE4 and takes 3. The text must be valid UTF-8, as a stray continuation byte
        // would count as a 2-byte lead.
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

TEST_F(CommonToolsTest, RandomTextsDrawOnlyFromTheChosenAlphabetAndNothingFromAnEmptyOne) {
    struct Case {
        bool num, low, upp, spe;
        std::string custom;
        std::string alphabet;  // every character that may and, over many draws, does come out
    };
    // The flags are digits, lower case, upper case and punctuation, in that order. The last case
    // adds custom characters of 2 and 3 bytes to the digits, so a helper that picked single bytes
    // would yield broken characters.
    const Case cases[] = {
        {true, false, false, false, "", "0123456789"},
        {false, true, true, false, "", "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {false, false, false, true, "", "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~"},
        {true, false, false, false, "é中", "é中0123456789"},
    };
    for (const Case& c : cases) {
        const auto expected = Characters(c.alphabet);
        const std::set<std::string> allowed(expected.begin(), expected.end());
        std::set<std::string> seen;
        for (int draw = 0; draw < 200; ++draw) {
            const std::string text = CommonTools::GetRandomString(20, c.num, c.low, c.upp, c.spe, c.custom);
            const auto characters = Characters(text);
            // The requested length counts characters, not bytes: 20 characters of the last
            // alphabet can take up to 60 bytes.
            ASSERT_EQ(characters.size(), 20u) << c.alphabet;
            for (const auto& character : characters) {
                ASSERT_TRUE(allowed.count(character)) << character << " from " << c.alphabet;
                seen.insert(character);
            }
        }
        // Equality also demands that no character is left out. With 4000 characters drawn from at
        // most 52, the chance of missing one is negligible.
        EXPECT_EQ(seen, allowed) << c.alphabet;
    }
    // With no alphabet there is nothing to pick from, and a length of zero or less gives an empty
    // text even when the alphabet is full.
    EXPECT_EQ(CommonTools::GetRandomString(5, false, false, false, false, ""), "");
    EXPECT_EQ(CommonTools::GetRandomString(0, true, true, true, true, "x"), "");
    EXPECT_EQ(CommonTools::GetRandomString(-3, true, true, true, true, "x"), "");
    EXPECT_EQ(CommonTools::RandomString(3).size(), 3u);
}

TEST_F(CommonToolsTest, RandomNumbersGiveEveryDigitInEveryPositionAsOftenAsAnyOther) {
    constexpr int kDraws = 20000;
    // One tally per position, so a bias confined to one place, such as a first digit that is never
    // 0, can't hide in the total.
    std::map<char, int> counts[4];
    for (int draw = 0; draw < kDraws; ++draw) {
        const std::string digits = CommonTools::RandomNumbers(4);
        ASSERT_EQ(digits.size(), 4u);
        for (int position = 0; position < 4; ++position) ++counts[position][digits[position]];
    }
    for (const auto& position : counts) {
        ASSERT_EQ(position.size(), 10u);
        // Each digit is expected 2000 times with a standard deviation of about 42, so 250 leaves
        // nearly six deviations for chance.
        for (const auto& [digit, count] : position) EXPECT_NEAR(count, kDraws / 10, 250) << digit;
    }
}

TEST_F(CommonToolsTest, APercentageDrawSucceedsBelowTheDrawnNumber) {
    struct Case {
        float percentage;
        double low, high;  // share of successes
    };
    // The bands fit a number drawn evenly between 1 and 100 that must lie below the percentage: 20
    // then wins 19 of 99 times, about 0.192, and 50 about 0.495. So 1 never wins, and 101 always
    // does.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {20, 0.18, 0.21}, {50, 0.47, 0.52}, {100, 0.999, 1}, {101, 1, 1}};
    for (const Case& c : cases) {
        int wins = 0;
        for (int draw = 0; draw < 10000; ++draw) wins += CommonTools::RandomProbability(c.percentage) ? 1 : 0;
        EXPECT_GE(wins / 10000.0, c.low) << c.percentage;
        EXPECT_LE(wins / 10000.0, c.high) << c.percentage;
    }
}

TEST_F(CommonToolsTest, TheNativeAdvertRectangleIsComputedOnceFromTheScreen) {
    // The array holds width, height, x and y. This call must come before the restart, since it
    // fills the cache that the later checks read.
    EXPECT_EQ(CommonTools::GetNativeAdPosAndSize(), (std::array<int32_t, 4>{972, 544, 54, 1049}));

    Restart([](platform::RuntimeSettings& settings) {
        settings.device.screenWidth = 720;
        settings.device.screenHeight = 1280;
    });
    EXPECT_EQ(CommonTools::NativeAdSize(), glm::vec2(972, 544)) << "the cached value";
    EXPECT_EQ(CommonTools::NativeAdPos(), glm::vec2(54, 1049));
    // The Get variants work from the present screen and bypass the cache: 648 is nine tenths of
    // the new width of 720, and the left edge of 36 is a twentieth of it.
    EXPECT_EQ(CommonTools::GetNativeAdSize(), glm::vec2(648, 362));
    EXPECT_EQ(CommonTools::GetNativeAdPos(1.0f), glm::vec2(36, 790));
}

TEST_F(CommonToolsTest, LogLinesTakeThePrefixOfTheirTypeAndUnknownTypesWriteNothing) {
    LogCapture capture;
    // Types -1 and 4 lie just outside the known range, so six calls leave four lines.
    for (int type = -1; type <= 4; ++type) CommonTools::Log("line " + std::to_string(type), type);
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"line 0", "=====> line 1", "@@@@@@ line 2", "###### line 3"}));

    capture.Clear();
    // The pointer is null but typed: the class name in the message has to come from the static
    // type, as there is no object to ask.
    const platform::EventSystem* none = nullptr;
    CommonTools::ShowNullRefErrorLogs(none, "es at SubUnlockRandomItemButton.UnlockRandomAnimation");
    CommonTools::ShowNullRefErrorLogs(&capture, "capture");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text,
              "platform.EventSystem es at SubUnlockRandomItemButton.UnlockRandomAnimation is null");

    EXPECT_EQ(CommonTools::Vector3Y(glm::vec3(1, 2, 3), 9), glm::vec3(1, 9, 3));
}

// The snapshot helpers take a preview and a path but this build writes no picture: no file appears, the texture
// stays as it was, and a missing texture is no fault.
TEST_F(CommonToolsTest, TheSnapshotHelpersWriteNoPicture) {
    using Save = void (*)(const platform::RenderTexture*, std::string_view);
    // Two classes offer a helper with the same signature, so a table of function pointers puts
    // both through the same checks.
    const struct {
        const char* name;
        Save save;
    } helpers[] = {{"CommonTools", &CommonTools::SaveRenderToTex2D},
                   {"Take2DSprite", &Take2DSprite::SaveRenderToTex2D}};
    LogCapture log;
    platform::RenderTexture preview(8, 8);
    for (const auto& helper : helpers) {
        SCOPED_TRACE(helper.name);
        const std::filesystem::path picture = folder / (std::string(helper.name) + ".png");
        helper.save(&preview, picture.string());
        helper.save(nullptr, picture.string());
        EXPECT_FALSE(std::filesystem::exists(picture));
        // The preview was not created before the call, and the helper must not create it in
        // passing.
        EXPECT_FALSE(preview.IsCreated());
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CommonToolsTest, AMultiTapButtonFiresOnTheTenthQuickTapOnly) {
    auto& object = platform::SceneObject::Create("DevButton");
    auto& button = object.AddComponent<MultiClickButton>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // The pause comes before each tap, so the first tap of a batch is also spaced from the last
    // one of the batch before. A failed ASSERT leaves this lambda only, not the test.
    auto tap = [&](int times, double apart) {
        for (int i = 0; i < times; ++i) {
            Seconds(apart);
            ASSERT_TRUE(platform::EventSystem::Click(object));
        }
    };
    tap(9, 0.5);
    EXPECT_EQ(clicks, 0);
    // The tenth tap comes 0.9 seconds after the ninth and still counts, while the 1.2 second
    // pauses below do not, so the limit lies between them.
    tap(1, 0.9);
    EXPECT_EQ(clicks, 1);

    tap(5, 0.2);
    tap(9, 1.2);  // each pause starts the count again
    EXPECT_EQ(clicks, 1);
    // The last slow tap already counts as the first of a new series, so nine quick ones bring it
    // to ten.
    tap(9, 0.1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(CommonToolsTest, ASectionWithNoEntryShownHidesItselfAndItsTitle) {
    auto& title = platform::SceneObject::Create("Title");
    auto& section = platform::SceneObject::Create("Section");
    section.AddComponent<platform::VerticalLayoutGroup>();
    auto& check = section.AddComponent<CheckIsChildZero>();
    check.Title = &title;
    for (int i = 0; i < 3; ++i) {
        auto& entry = section.CreateChild("Entry" + std::to_string(i));
        entry.SetActive(false);
        check.listChilds.emplace_back(&entry);
    }
    check.Check();
    EXPECT_FALSE(title.IsActiveSelf());
    EXPECT_FALSE(section.IsActiveSelf());

    // The section is still inactive here, so the entry is switched on without being visible in the
    // scene. Check must count it all the same, or a hidden section could never come back.
    check.listChilds[1]->SetActive(true);
    check.Check();
    EXPECT_TRUE(title.IsActiveSelf());
    EXPECT_TRUE(section.IsActiveSelf());
}

TEST_F(CommonToolsTest, TheBackgroundTuneFollowsTheView) {
    auto& object = platform::SceneObject::Create("Sound");
    auto& source = object.AddComponent<platform::AudioSource>();
    auto& sound = object.AddComponent<SoundController>();
    sound._audioSourceBgm = &source;
    sound._audioClipDaily = std::make_shared<platform::AudioClip>("daily", 30.0f);
    sound._audioClipClassic = std::make_shared<platform::AudioClip>("classic", 40.0f);
    // The instance is registered when the component is added, before Init runs.
    EXPECT_EQ(SoundController::Instance(), &sound);

    sound.Init();
    EXPECT_EQ(source.Clip()->Name(), "classic");
    EXPECT_TRUE(source.IsPlaying());
    sound.PlayBgm(SoundController::BgmTypeEnum::daily);
    EXPECT_EQ(source.Clip()->Name(), "daily");
    sound.PlayBgm(static_cast<SoundController::BgmTypeEnum>(7));
    EXPECT_EQ(source.Clip()->Name(), "daily") << "other values do nothing";
    sound.Mute();
    EXPECT_TRUE(source.IsMuted());
    sound.Unmute();
    EXPECT_FALSE(source.IsMuted());

    // A second controller must not take over the shared instance.
    auto& second = platform::SceneObject::Create("Sound2").AddComponent<SoundController>();
    EXPECT_NE(SoundController::Instance(), &second);
}

TEST_F(CommonToolsTest, CoinGainEffectsTakeTheRingInTurn) {
    auto& holder = platform::SceneObject::Create("Fx");
    auto& fx = holder.AddComponent<FxController>();
    for (int i = 0; i < 2; ++i) {
        auto& entry = holder.CreateChild("Gain" + std::to_string(i));
        entry.CreateChild("Label").AddComponent<platform::Text>();
        entry.CreateChild("Particles").AddComponent<platform::ParticleSystem>();
        // Each entry carries two particle systems, so the lookup has to tell the wave from the
        // particles; the check on Gain1/Wave below covers that.
        entry.CreateChild("Wave").AddComponent<platform::ParticleSystem>();
        fx._fxGains.emplace_back(&entry);
    }
    fx.Emit(5, 1, platform::Color::White(), {});  // before Init: nothing to take
    // Fills the label and particle lists from _fxGains, with the same index for the same entry;
    // Emit relies on these lists lining up.
    fx.OnValidate();
    ASSERT_EQ(fx._textFxGains.size(), 2u);
    EXPECT_EQ(fx._fxGainWave[1].Get(), holder.FindChild("Gain1/Wave")->GetComponent<platform::ParticleSystem>());
    // The label is still blank, so the early Emit left no trace.
    EXPECT_EQ(fx._textFxGains[0]->GetText(), "");
    fx.Init();
    EXPECT_EQ(FxController::Instance(), &fx);

    const platform::Color gold{1.0f, 0.8f, 0.0f, 1.0f};
    // With two entries, the gains go to indexes 0, 1 and 0 again, so the +5 written here is
    // replaced by +9.
    fx.Emit(5, 2, gold, {1, 2, 3});
    fx.Emit(7, 1, gold, {0, 0, 0});
    fx.Emit(9, 3, gold, {4, 5, 6});
    EXPECT_EQ(fx._textFxGains[0]->GetText(), "+9") << "the third gain took the first entry again";
    EXPECT_EQ(fx._textFxGains[1]->GetText(), "+7");
    EXPECT_EQ(fx._textFxGains[0]->GetColor(), gold);
    EXPECT_EQ(fx._fxGainParticle[0]->Main().startColor, gold);
    EXPECT_EQ(fx._fxGains[0]->GetTransform().Position(), glm::vec3(4, 5, 6));
    // The second argument of Emit becomes a uniform scale: the third gain passed 3, replacing the
    // 2 that the first gain gave this entry.
    EXPECT_EQ(fx._fxGains[0]->GetTransform().LocalScale(), glm::vec3(3));
}

}  // namespace
