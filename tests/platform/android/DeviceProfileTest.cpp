/*
 * Checks how a device profile is read from JSON, both from text through Parse and from disk
 * through LoadDeviceProfile, with refusals arriving as DeviceProfileError. Keys that a text leaves
 * out keep the values of DeviceProfile::Default(), so the tests compare against that object or
 * against its known values. The wording of errors is checked as well: a parse error starts with
 * the file name, followed by the path of the key inside the JSON and the fault. The tests share no
 * state, and the one that needs faulty files writes them to its own temporary folder.
 */
#include "platform/android/DeviceProfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/files/ContentFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using platform::DeviceProfile;
using platform::DeviceProfileError;
using platform::JavaValue;

// Turns the outcome of a parse into one string, so that a table can compare it. A text that parses
// gives "(accepted)", which matches no expected message and so fails its case with a readable
// reason. An exception of another type is not caught here and ends the calling test.
std::string Message(const std::string& text) {
    try {
        DeviceProfile::Parse(text, "test.json");
    } catch (const DeviceProfileError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(DeviceProfile, TheShippedDefaultIsThePlainChannel) {
    const auto path = platform::ContentFolder::Locate().Resolve(std::string(DeviceProfile::kDefaultFile));
    const DeviceProfile shipped = platform::LoadDeviceProfile(path);
    // The same settings exist twice, in the shipped file and in code. A change to one must be made
    // in the other too, or the comparisons below fail.
    const DeviceProfile built = DeviceProfile::Default();
    EXPECT_EQ(shipped.channel, "default");
    EXPECT_EQ(shipped.channel, built.channel);
    EXPECT_EQ(shipped.country, built.country);
    EXPECT_TRUE(shipped.configValues.empty());
    EXPECT_TRUE(shipped.customSwitches.empty());
    EXPECT_TRUE(shipped.miraboValues.empty());
    EXPECT_TRUE(shipped.Advert("any_placement").ready);
    EXPECT_EQ(shipped.Advert("any_placement").result, 0);
    EXPECT_DOUBLE_EQ(shipped.Advert("any_placement").delay, 1.0);
    EXPECT_FALSE(shipped.Advert("banner").end);
    // Equal sizes here plus the lookup of every built-in method below prove that both maps hold
    // the same methods. Without the size check an extra method in the file would go unnoticed.
    ASSERT_EQ(shipped.replies.size(), built.replies.size());
    for (const auto& [method, replies] : built.replies) {
        const auto& other = shipped.replies.at(method);
        // Has to stop the test on a mismatch, because the loop below uses the positions of one
        // list to index the other.
        ASSERT_EQ(other.size(), replies.size()) << method;
        for (size_t i = 0; i < replies.size(); ++i) {
            EXPECT_EQ(other[i].to, replies[i].to);
            EXPECT_EQ(other[i].message, replies[i].message);
            EXPECT_EQ(other[i].payload, replies[i].payload) << method;
            EXPECT_DOUBLE_EQ(other[i].delay, replies[i].delay);
        }
    }
}

TEST(DeviceProfile, AFileStatesOnlyWhatDiffers) {
    const DeviceProfile profile = DeviceProfile::Parse(R"({
        "channel": "vivo", "timeZone": "Asia/Shanghai",
        "configValues": {"hbsh": "1"},
        "assets": {"GameConfig.xml": "<root><vivo><hbsh>1</hbsh></vivo></root>"},
        "adverts": {"endTimeout": 30, "default": {"delay": 3},
                    "placements": {"fast_mfzs": {"ready": false}, "skin": {"result": 1}}},
        "answers": {"getAppid": "10086", "isSupportExit": true, "getNetState": 1},
        "replies": {"login": [], "OpenOppoCrossPush": [{"to": "SDKManager", "message": "OppoCrossPushCallBack"}]},
        "activity": false
    })",
                                                       "vivo.json");
    EXPECT_EQ(profile.channel, "vivo");
    EXPECT_EQ(profile.country, "CN") << "kept from the default";
    EXPECT_EQ(profile.timeZone, "Asia/Shanghai");
    EXPECT_EQ(profile.configValues.at("hbsh"), "1");
    // The entry for fast_mfzs states only "ready". Its delay of 3 comes from "default" in the same
    // file, not from the built-in 1.0.
    EXPECT_FALSE(profile.Advert("fast_mfzs").ready);
    EXPECT_DOUBLE_EQ(profile.Advert("fast_mfzs").delay, 3.0) << "a placement starts from the file's default";
    EXPECT_EQ(profile.Advert("skin").result, 1);
    // level_win has no entry under placements, so it gets the file's default advert. That one
    // states only a delay, so "ready" is still the built-in true.
    EXPECT_TRUE(profile.Advert("level_win").ready);
    EXPECT_DOUBLE_EQ(profile.advertEndTimeout, 30.0);
    // An answer keeps the type of its JSON value: "10086" stays a text although it looks like a
    // number, true becomes a Bool and 1 an Int.
    EXPECT_EQ(profile.answers.at("getAppid"), JavaValue("10086"));
    EXPECT_EQ(profile.answers.at("isSupportExit"), JavaValue::Bool(true));
    EXPECT_EQ(profile.answers.at("getNetState"), JavaValue::Int(1));
    EXPECT_TRUE(profile.replies.at("login").empty()) << "an empty list silences a built-in reply";
    // Replies are merged method by method: naming login replaces its list alone, and
    // initGameConfig keeps its built-in reply.
    EXPECT_EQ(profile.replies.at("initGameConfig").size(), 1u);
    EXPECT_EQ(profile.replies.at("OpenOppoCrossPush").at(0).message, "OppoCrossPushCallBack")
        << "the activity's methods reply too";
    EXPECT_FALSE(profile.activity);
    EXPECT_TRUE(DeviceProfile::Default().activity);
}

TEST(DeviceProfile, MistakesAreNamedWithTheFileAndThePlace) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"chanel": "vivo"})", "test.json: chanel: unknown key"},
        {R"({"channel": 5})", "test.json: channel: a text is expected"},
        {R"({"configValues": {"a": 1}})", "test.json: configValues.a: a text is expected"},
        {R"({"adverts": {"placements": {"skin": {"ready": "yes"}}}})",
         "test.json: adverts.placements.skin.ready: true or false is expected"},
        {R"({"adverts": {"default": {"delay": -1}}})", "test.json: adverts.default.delay: seconds must be 0 or more"},
        {R"({"adverts": {"default": {"result": 0.5}}})", "test.json: adverts.default.result: a whole number"},
        {R"({"adverts": {"default": {"speed": 1}}})", "test.json: adverts.default.speed: unknown key"},
        {R"({"adverts": {"endTimeout": 0}})", "test.json: adverts.endTimeout: a time-out must be more than 0"},
        {R"({"answers": {"getAppId": "1"}})", "test.json: answers.getAppId: not a method of the channel layer"},
        {R"({"answers": {"isSupportExit": "true"}})", "test.json: answers.isSupportExit: true or false is expected"},
        {R"({"answers": {"openAd": "x"}})", "test.json: answers.openAd: the method returns nothing"},
        {R"({"answers": {"getChannel": "vivo"}})", "test.json: answers.getChannel: set through 'channel'"},
        {R"({"answers": {"getNetState": 3000000000}})", "test.json: answers.getNetState: 3000000000 is out of range"},
        {R"({"replies": {"login": [{"message": "LoginCallBack"}]}})", "test.json: replies.login[0]: 'to' names"},
        {R"({"replies": {"login": {"to": "SocialManager"}}})", "test.json: replies.login: a list of replies"},
        {R"({"channel": "vivo",})", "test.json: JSON parse error"},
        {R"([1, 2])", "test.json: an object is expected"},
    };
    for (const Case& c : cases) {
        const std::string message = Message(c.text);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test. The expected texts may therefore stop early, as "replies.login[0]:
        // 'to' names" does, but the file name and key path must come first.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.text << "\n  gave: " << message;
    }
}

TEST(DeviceProfile, LoadingNamesAMissingOrUnreadableFile) {
    platform::testing::TemporaryFolder folder;
    // The inner catch checks the wording and throws again, because EXPECT_THROW has to see the
    // exception leave the block. Without the second throw the block would end normally and count
    // as a failure.
    EXPECT_THROW(
        {
            try {
                platform::LoadDeviceProfile(folder / "nope.json");
            } catch (const DeviceProfileError& error) {
                EXPECT_NE(std::string(error.what()).find("nope.json: no such file"), std::string::npos);
                throw;
            }
        },
        DeviceProfileError);
    // The path of the folder itself exists but is no file that could be read.
    EXPECT_THROW(platform::LoadDeviceProfile(folder.Path()), DeviceProfileError);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the next line loads it.
    std::ofstream(folder / "broken.json") << "{";
    EXPECT_THROW(platform::LoadDeviceProfile(folder / "broken.json"), DeviceProfileError);
    std::ofstream(folder / "ok.json") << R"({"channel": "oppo"})";
    EXPECT_EQ(platform::LoadDeviceProfile(folder / "ok.json").channel, "oppo");

    // A device that never ends and a file past the bound (a profile is a page of settings) are refused unread.
    std::ofstream(folder / "huge.json") << "{}" << std::string(1024 * 1024, ' ');
    // huge.json is valid JSON, an empty object followed by 1048576 spaces. At 1048578 bytes it is
    // two over the bound, so its size alone can be the reason for the refusal.
    const struct {
        std::filesystem::path path;
        std::string message;
    } refused[] = {{"/dev/zero", "/dev/zero: not a regular file"},
                   {folder / "huge.json", (folder / "huge.json").string() + ": it is larger than 1048576 bytes"}};
    for (const auto& c : refused) {
        try {
            platform::LoadDeviceProfile(c.path);
            // Records the failure without leaving the loop, so the remaining paths are still
            // tried.
            ADD_FAILURE() << "accepted " << c.path;
        } catch (const DeviceProfileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
