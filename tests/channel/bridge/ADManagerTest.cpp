// Adverts through the simulated channel layer: readiness, results, chained callbacks, the sound around them,
// native adverts over UI rectangles and the channel's advert messages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "channel/bridge/ad/ADManager.h"
#include "channel/bridge/extend/Sound.h"
#include "channel/bridge/extend/SoundOutput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/channel/bridge/ChannelFixture.h"

namespace {

using bridgetest::ChannelTest;
using platform::AdvertPlacement;
using Zq::ADManager;
using Zq::ADParam;
using Zq::ADResult;
using Zq::Extend::Sound;
using Zq::Extend::SoundOutput;

// The manager is reached through one shared instance, while the simulated layer records the Java
// calls and sends the messages back. Callbacks write to notes, so one list shows results and order
// together.
class ADManagerTest : public ChannelTest {
protected:
    ADManager& Ads() { return ADManager::Instance(); }
    // An AdvertPlacement lists whether it is ready, its result, the seconds until its end and
    // whether the channel reports that end by itself. Tests that pass false last send the end by
    // hand. Describing a placement again replaces its earlier description.
    void Placement(const std::string& name, AdvertPlacement placement) {
        layer.Profile().placements.insert_or_assign(name, placement);
    }
    // A callback that notes "<tag> <result> <adName>".
    Zq::ADCallback Note(const std::string& tag) {
        return [this, tag](ADResult result, const ADParam* param) {
            // The param is null when no advert was opened, and the note then says "(none)".
            notes.push_back(tag + " " + std::to_string(static_cast<int>(result)) + " " +
                            (param ? param->adName : "(none)"));
        };
    }
    bool Paused() const { return SoundOutput::Current().IsPaused(); }

    // A root canvas over the whole 1080 x 1920 screen and a rectangle in it, placed by its lower-left corner.
    platform::RectTransform& Rect(glm::vec2 lowerLeft, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.0f)) {
        // The canvas is made on first use and shared by the later rectangles, so a test without
        // rectangles has none.
        if (!_canvas) _canvas = &platform::SceneObject::Create("Canvas").AddComponent<platform::Canvas>();
        platform::SceneObject& object = _canvas->Object().CreateChild("Rect");
        auto& rect = platform::RectTransform::Of(object);
        rect.SetAnchorMin(glm::vec2(0.0f));
        rect.SetAnchorMax(glm::vec2(0.0f));
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        // The anchored position is where the pivot lies, so the pivot's share of the size is
        // added. A box of 200 x 100 at (100, 1500) with its pivot in the middle goes to (200,
        // 1550).
        rect.SetAnchoredPosition(lowerLeft + pivot * size);
        return rect;
    }

    std::vector<std::string> notes;

private:
    platform::Canvas* _canvas = nullptr;
};

TEST_F(ADManagerTest, APlacementThatIsNotReadyAnswersAtOnceAndHoldsNothing) {
    Placement("fast_mfzs", {false, 0, 1, true});
    Ads().OpenAd("fast_mfzs", Note("cb"));
    EXPECT_EQ(notes, std::vector<std::string>{"cb -1 (none)"});
    EXPECT_EQ(CallCount("openAd"), 0u);
    EXPECT_FALSE(Ads().HasPendingCallback("fast_mfzs"));
    EXPECT_FALSE(Paused());
    // Two seconds is longer than the placement's one second, so an advert opened by mistake would
    // have added a second note by now.
    host().StepSeconds(2);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_TRUE(Logged("ADManger: OpenAd : fast_mfzs"));
}

TEST_F(ADManagerTest, TheBannerOpensWithoutAskingWhetherItIsReady) {
    // The placement is marked as not ready, which stops other names, yet the banner still goes to
    // openAd.
    Placement("banner", {false, 0, 1, false});
    Ads().OpenAd("banner");
    EXPECT_EQ(LastArgs("openAd"), "\"banner\"");
    EXPECT_EQ(CallCount("isAdReady"), 0u);
}

TEST_F(ADManagerTest, OnTheDefaultProfileARewardedAdvertPaysAfterOneSecondWithTheSoundOffMeanwhile) {
    std::vector<std::string> started;
    // The third argument hears about the start and the second about the end.
    Ads().OpenAd("skin", Note("reward"), [&started](bool play, const std::string& name) {
        started.push_back(std::string(play ? "plays " : "fails ") + name);
    });
    EXPECT_EQ(LastArgs("openAd"), "\"skin\"");
    EXPECT_TRUE(Paused());
    // The start message arrives with the next frame, while the reward still waits for the advert's
    // second to pass.
    host().StepFrames(1);
    EXPECT_EQ(started, std::vector<std::string>{"plays skin"});
    EXPECT_TRUE(notes.empty());
    host().StepSeconds(1.0);
    EXPECT_EQ(notes, std::vector<std::string>{"reward 0 skin"});
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Ads().HasPendingCallback("skin"));
}

TEST_F(ADManagerTest, TheProfileDecidesEachPlacementsResult) {
    Placement("level_win_mfzs", {true, 1, 0.5, true});
    // 7 is no known result and reaches the callback as -1. skin_mfzs below has no description of
    // its own and follows the default advert, which succeeds.
    Placement("gift_mfzs", {true, 7, 0.5, true});
    Ads().OpenAd("level_win_mfzs", Note("failed"));
    Ads().OpenAd("gift_mfzs", Note("odd"));
    Ads().OpenAd("skin_mfzs", Note("ok"));
    // 1.1 seconds covers the two placements that end after 0.5 and the default one that ends after
    // 1, which is why skin_mfzs comes last.
    host().StepSeconds(1.1);
    EXPECT_EQ(notes, (std::vector<std::string>{"failed 1 level_win_mfzs", "odd -1 gift_mfzs", "ok 0 skin_mfzs"}));
}

TEST_F(ADManagerTest, EndMessagesMapTheirResult) {
    // 0 and 1 pass through as they are, any other number such as 2 becomes -1, and a result given
    // as the text "0" is read as a number. Fields that are not known are ignored.
    struct Case {
        const char* payload;
        const char* expected;
    } cases[] = {
        {R"({"adName":"skin","adResult":0})", "cb 0 skin"},
        {R"({"adName":"skin","adResult":1})", "cb 1 skin"},
        {R"({"adName":"skin","adResult":2})", "cb -1 skin"},
        {R"({"adName":"skin"})", "cb 1 skin"},  // no result: failed
        {R"({"adName":"skin","adResult":"0","extra":[1,2]})", "cb 0 skin"},
        // A JSON description is an end message whatever its texts hold.
        {R"({"adName":"skin","adResult":0,"msg":"a#b#c#d#e#f"})", "cb 0 skin"},
    };
    for (const Case& c : cases) {
        notes.clear();
        Placement("skin", {true, 0, 1, false});
        // An end uses up the callback, so each case opens the advert anew. The placement reports
        // no end of its own, which leaves the payload as the only one.
        Ads().OpenAd("skin", Note("cb"));
        Receive("ADManager", "VideoCallBack", c.payload);
        EXPECT_EQ(notes, std::vector<std::string>{c.expected}) << c.payload;
        EXPECT_FALSE(Paused()) << c.payload;
    }
}

TEST_F(ADManagerTest, EndMessagesThatCannotBeReadAreDroppedAndTheCallbackWaits) {
    Placement("skin", {true, 0, 1, false});
    Ads().OpenAd("skin", Note("cb"));
    // In turn: a text that isn't JSON, JSON cut short, a text where "ecpm" needs a number, another
    // placement's end, and an array. The third has no adResult either, but that alone would count
    // as a failed advert; it is the unreadable "ecpm" that gets the message dropped.
    for (const char* payload : {"a#b#c#d#e#f", R"({"adName":"skin","adResult":)", R"({"adName":"skin","ecpm":"x"})",
                                R"({"adName":"other","adResult":0})", "[1]"}) {
        Receive("ADManager", "VideoCallBack", payload);
    }
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(Ads().HasPendingCallback("skin"));
    EXPECT_TRUE(Paused()) << "the advert is still under way";
    // The dropped messages used nothing up, so a proper end still pays.
    Receive("ADManager", "VideoCallBack", R"({"adName":"skin","adResult":0})");
    EXPECT_EQ(notes, std::vector<std::string>{"cb 0 skin"});
}

TEST_F(ADManagerTest, TwoOpeningsBeforeTheEndShareTheOneEndInOrder) {
    Placement("skin_mfzs", {true, 0, 1, false});
    Ads().OpenAd("skin_mfzs", Note("first"));
    // The second opening adds its callback behind the first one and replaces nothing. A single end
    // message then answers both.
    Ads().OpenAd("skin_mfzs", Note("second"));
    Receive("ADManager", "VideoCallBack", R"({"adName":"skin_mfzs","adResult":0})");
    EXPECT_EQ(notes, (std::vector<std::string>{"first 0 skin_mfzs", "second 0 skin_mfzs"}));
    EXPECT_FALSE(Paused());
}

TEST_F(ADManagerTest, AChainedCallbackThatThrowsDoesNotCostTheOthersTheirReward) {
    Placement("skin", {true, 0, 1, false});
    // The exception is caught around each callback and logged as an error, so the next in the
    // chain is still called.
    Ads().OpenAd("skin", [](ADResult, const ADParam*) { throw std::runtime_error("grant failed"); });
    Ads().OpenAd("skin", Note("second"));
    Receive("ADManager", "VideoCallBack", R"({"adName":"skin","adResult":0})");
    EXPECT_EQ(notes, std::vector<std::string>{"second 0 skin"});
    EXPECT_TRUE(log.Contains("grant failed", platform::LogLevel::Error));
}

TEST_F(ADManagerTest, ACallbackThatOpensItsPlacementAgainStartsANewRegistration) {
    Placement("skin", {true, 0, 1, false});
    // The placement is opened again while its end is still being handled. The old registration
    // must be cleared before its callbacks run, or the new one would be wiped with it or answered
    // by the same end.
    Ads().OpenAd("skin", [this](ADResult, const ADParam*) { Ads().OpenAd("skin", Note("again")); });
    Receive("ADManager", "VideoCallBack", R"({"adName":"skin","adResult":0})");
    EXPECT_TRUE(Ads().HasPendingCallback("skin"));
    Receive("ADManager", "VideoCallBack", R"({"adName":"skin","adResult":1})");
    EXPECT_EQ(notes, std::vector<std::string>{"again 1 skin"});
}

TEST_F(ADManagerTest, AnEndThatFindsNothingLeftToWaitForGivesTheSoundBack) {
    Placement("skin", {true, 0, 1, false});
    // Starting from a sound that plays makes "given back" mean playing.
    SoundOutput::Current().SetPaused(false);
    Ads().OpenAd("skin", Note("cb"));
    Receive("ADManager", "VideoCallBack", "");  // names no placement
    EXPECT_TRUE(Paused()) << "the skin advert is still waited for";

    Receive("ADManager", "VideoCallBack", R"({"adName":"skin","adResult":0})");
    EXPECT_FALSE(Paused());

    // A hold left open with nothing registered (here taken by hand) is ended by the next stray end message.
    Sound::SoundMute();
    // Two holds are open here, and a single stray message must end both, not just count one down.
    Sound::SoundMute();
    Receive("ADManager", "VideoCallBack", "");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Sound::HoldCount(), 0);
    Sound::SoundMute();
    // A message advert's end does the same when it names a placement that nobody waits for.
    Receive("ADManager", "MsgCallBack", R"({"adName":"nobody"})");
    EXPECT_FALSE(Paused());
}

// The hold an advert takes on the sound is its own: another advert's end cannot give the sound back while it plays,
// and a channel that never reports its end cannot keep the game silent past the device's time-out.
TEST_F(ADManagerTest, ASoundHoldEndsWithTheAdvertThatTookItOrAtItsTimeOut) {
    platform::DeviceProfile profile = platform::DeviceProfile::Default();
    profile.advertEndTimeout = 5;
    profile.defaultAdvert.end = false;  // the ends below are sent by hand, or never
    // This channel stands in for the fixture's own layer until the end of the test, because the
    // time-out belongs to the device's profile.
    platform::SimulatedChannelLayer channel{host(), profile};
    platform::JavaBridge::ScopedCurrent installed{channel};
    auto end = [this, &channel](const std::string& adName) {
        channel.Send("ADManager", "VideoCallBack", R"({"adResult":0,"adName":")" + adName + "\"}");
        // The frame lets the message that was sent reach the manager before the checks.
        host().StepFrames(1);
    };
    SoundOutput::Current().SetPaused(false);

    Ads().OpenAd("skin", Note("skin"));
    // This opening finds the sound already held and takes no hold of its own, so its end has none
    // to give back.
    Ads().OpenAd("fast_mfzs", Note("fast"));  // while the skin advert holds the sound
    end("fast_mfzs");
    EXPECT_TRUE(Paused()) << "the skin advert still plays";
    // 5.1 seconds passes the time-out of 5. Only the hold ends with it; the callback stays
    // registered for a late end.
    host().StepSeconds(5.1);
    EXPECT_FALSE(Paused()) << "the skin advert never ended: its time-out gave the sound back";
    EXPECT_EQ(Sound::HoldCount(), 0);
    EXPECT_TRUE(Ads().HasPendingCallback("skin"));
    end("skin");
    EXPECT_EQ(notes, (std::vector<std::string>{"fast 0 fast_mfzs", "skin 0 skin"})) << "a late end still rewards";
    EXPECT_FALSE(Paused());

    // A hold that ended with its advert leaves no time-out behind to end the next advert's hold.
    Ads().OpenAd("skin", Note("skin"));
    // The first advert's time-out would fall at 5 seconds. It ends at about 3, when the next one
    // opens, and another 3 seconds lead to about 6: past the old time-out but before the new one,
    // which falls at about 8.
    host().StepSeconds(3);
    end("skin");
    Ads().OpenAd("level_win_mfzs", Note("level"));
    host().StepSeconds(3);
    EXPECT_TRUE(Paused()) << "the first skin advert's time-out came and went";
    end("level_win_mfzs");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Sound::HoldCount(), 0);
}

TEST_F(ADManagerTest, AStartMessageReachesItsPlacementsStartCallback) {
    std::vector<std::string> started;
    auto note = [&started](bool play, const std::string& name) {
        started.push_back(std::string(play ? "plays " : "fails ") + name);
    };
    Placement("skin", {true, 0, 1, false});
    // The end callback may be null, as only the start matters here.
    Ads().OpenAd("skin", nullptr, note);
    // A start message is a flag, a hash sign and a name. The blank text and the one without a hash
    // sign can't be split, and "other" has no callback. "false#skin" uses the callback up, so
    // "true#skin" after it finds none.
    for (const char* payload : {"   ", "noHash", "true#other", "false#skin", "true#skin"}) {
        Receive("ADManager", "AdStart", payload);
    }
    EXPECT_EQ(started, std::vector<std::string>{"fails skin"});
    EXPECT_TRUE(log.Contains("AdStart needs a flag", platform::LogLevel::Error));
}

TEST_F(ADManagerTest, RectanglesBecomeScreenPixels) {
    // With its pivot at the top left, the full-screen rectangle gives x 0 and y 0: y is counted
    // downwards from the top of the screen.
    platform::RectTransform& whole = Rect({0, 0}, {1080, 1920}, {0, 1});
    EXPECT_EQ(Ads().GetRectJson(whole), R"({"w":1080,"h":1920,"x":0,"y":0})");
    // The pivot lies at (200, 1550) from the lower left, so y becomes 1920 - 1550 = 370.
    platform::RectTransform& box = Rect({100, 1500}, {200, 100}, {0.5f, 0.5f});
    EXPECT_EQ(Ads().GetRectJson(box), R"({"w":200,"h":100,"x":200,"y":370})");

    Ads().OpenNativeAd(box, "load_msg");
    EXPECT_EQ(LastArgs("openYsAd"), R"("load_msg", 200, 100, 200, 370)");
    // OpenYsAd sends the same numbers as OpenNativeAd with a further argument, 1.
    Ads().OpenYsAd(box, "yuans");
    EXPECT_EQ(LastArgs("openYsAd"), R"("yuans", 200, 100, 200, 370, 1)");
    // The last two numbers are the canvas size. The screen is 1080 / 540 = 2 times as large, so
    // the size of 540 x 960 becomes 1080 x 1920 and the position (270, 480) becomes (540, 960).
    Ads().OpenAd("load_msg", 540.0f, 960.0f, 270.0f, 480.0f, 540.0f, 960.0f);
    EXPECT_EQ(LastArgs("openYsAd"), R"("load_msg", 1080, 1920, 540, 960)") << "a half-size canvas doubles";
    EXPECT_TRUE(Logged("AdManager:  w: 1080  h:1920  x:540  y:960, 1080,1920"));
}

TEST_F(ADManagerTest, ARectangleWithoutAPixelSizeOpensNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A canvas side of 0 would mean dividing by zero, and a NaN, an infinity or 1e30 has no whole
    // pixel value that fits an int. Converting such a float is undefined in C++, so the check must
    // come before the conversion.
    struct Case {
        float width, height, x, y, winW, winH;
    } cases[] = {
        {100, 100, 0, 0, 0, 960},     {100, 100, 0, 0, 540, 0},     {nan, 100, 0, 0, 540, 960},
        {100, 100, inf, 0, 540, 960}, {1e30f, 100, 0, 0, 540, 960},
    };
    for (const Case& c : cases) {
        Ads().OpenAd("load_msg", c.width, c.height, c.x, c.y, c.winW, c.winH);
        Ads().OpenYsAd("load_msg", c.width, c.height, c.x, c.y, c.winW, c.winH);
    }
    EXPECT_EQ(CallCount("openYsAd"), 0u);
    EXPECT_TRUE(Logged("the rectangle has no pixel size; not opened"));
    // A rectangle outside any canvas has no scale to work with and gives zeros instead of
    // throwing.
    platform::RectTransform& orphan = platform::RectTransform::Of(platform::SceneObject::Create("NoCanvas"));
    EXPECT_EQ(Ads().GetRectJson(orphan), R"({"w":0,"h":0,"x":0,"y":0})");
}

TEST_F(ADManagerTest, ANativeAdvertWaitsForItsPlacementUntilClosed) {
    Placement("mini_video", {false, 0, 1, false});
    platform::RectTransform& box = Rect({0, 0}, {100, 100});
    Ads().OpenYsAdWhenReady(box, "mini_video");
    // The repeat is logged and dropped, so only one call follows when the placement becomes ready.
    Ads().OpenYsAdWhenReady(box, "mini_video");
    EXPECT_TRUE(Logged("Don't open same positionName repeated!"));
    host().StepSeconds(2.5);
    EXPECT_EQ(CallCount("openYsAd"), 0u);
    // The profile is changed in place while the request waits. The manager asks again as time
    // passes, and 1.1 seconds is enough for it to notice.
    layer.Profile().placements.at("mini_video").ready = true;
    host().StepSeconds(1.1);
    EXPECT_EQ(CallCount("openYsAd"), 1u);
    EXPECT_TRUE(Logged("ExecuteWhenAdReady callback"));

    Placement("load_msg", {false, 0, 1, false});
    Ads().OpenYsAdWhenReady("load_msg", 10, 10, 0, 0, 1080, 1920);
    // Closing reaches the Java side and also ends the waiting, so the readiness set below opens
    // nothing. The name is then free to be requested again.
    Ads().CloseAd("load_msg");
    EXPECT_EQ(LastArgs("closeAd"), "\"load_msg\"");
    layer.Profile().placements.at("load_msg").ready = true;
    host().StepSeconds(2);
    EXPECT_EQ(CallCount("openYsAd"), 1u) << "closed before it was ready: never opened";
    Ads().OpenYsAdWhenReady("load_msg", 10, 10, 0, 0, 1080, 1920);
    EXPECT_EQ(CallCount("openYsAd"), 2u) << "ready now: opened at once";
}

TEST_F(ADManagerTest, AMessageAdvertShowsOverItsRectanglesAndEndsWithItsOwnCallback) {
    SoundOutput::Current().SetPaused(false);
    platform::RectTransform& show = Rect({0, 0}, {1080, 200});
    // The same rectangle is passed twice as a click area, and the list keeps both entries in their
    // order.
    platform::RectTransform& click = Rect({0, 0}, {100, 100});
    Placement("load_msg", {true, 0, 0.5, true});
    // Two callbacks are given, and the end of this advert calls the first one only: no "video"
    // note appears.
    Ads().ShowMsgAD("load_msg", show, {&click, &click}, Note("msg"), Note("video"));
    EXPECT_EQ(layer.LastCall("showMsgAD")->args[1].Text(),
              // Pivots at the screen's lower-left corner: 1920 pixels below its top.
              R"({"showRect":{"w":1080,"h":200,"x":0,"y":1920},"clickRect":[{"w":100,"h":100,"x":0,"y":1920},)"
              R"({"w":100,"h":100,"x":0,"y":1920}]})");
    EXPECT_TRUE(Ads().HasPendingCallback("load_msg"));
    EXPECT_EQ(Sound::HoldCount(), 1);
    host().StepSeconds(0.6);
    EXPECT_EQ(notes, std::vector<std::string>{"msg 0 load_msg"});
    EXPECT_EQ(Sound::HoldCount(), 0);
    EXPECT_FALSE(Paused());
}

TEST_F(ADManagerTest, SplashEventsAndClicks) {
    std::vector<std::string> events;
    Ads().SetCoolSplashCallBack([&events](Zq::CoolSplash state, const std::string& info) {
        events.push_back(std::to_string(static_cast<int>(state)) + " " + info);
    });
    // The state may come as a number or as a name, so "0" and "Show" give the same one. The empty
    // text, the unknown name and the "3" without a hash sign are dropped, which leaves seven
    // events from ten messages.
    for (const char* payload :
         {"0#a", "Show#b", "1#c", "2#d", "Loading#e", "OpenSuccess#f", "OpenFail#g", "", "Nope#h", "3"}) {
        Receive("ADManager", "CoolSplashCallBack", payload);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"0 a", "0 b", "1 c", "2 d", "3 e", "4 f", "5 g"}));

    std::vector<std::string> clicks;
    Ads().RegisterAdClickedCallFun([&clicks](const std::string& name) { clicks.push_back(name); });
    Receive("ADManager", "AdClicked", "banner");
    // After this the same click message reaches nobody and the list stays at one entry.
    Ads().UnRegisterAdClickedCallFun();
    Receive("ADManager", "AdClicked", "banner");
    EXPECT_EQ(clicks, std::vector<std::string>{"banner"});
}

TEST_F(ADManagerTest, OtherOperationsForwardToTheirJavaMethods) {
    // Each row pairs a call with the Java method it must reach and the arguments as they are
    // recorded there. A flag travels as 1 or 0, and GetBannerHeight adds the name "banner" by
    // itself.
    struct Case {
        std::function<void(ADManager&)> call;
        const char* method;
        const char* args;
    } cases[] = {
        {[](ADManager& m) { m.IsAdBeOpenInLevel("skin", 3); }, "isAdBeOpenInLevel", R"("skin", 3)"},
        {[](ADManager& m) { m.GetAdPositionParam("skin", "p"); }, "getAdPositionParam", R"("skin", "p")"},
        {[](ADManager& m) { m.IsAdTypeExist("video"); }, "isAdTypeExist", "\"video\""},
        {[](ADManager& m) { m.GetVideoLimitOpenNum(); }, "getVideoLimitOpenNum", ""},
        {[](ADManager& m) { m.GetNativeData("load_msg"); }, "getNativeData", "\"load_msg\""},
        {[](ADManager& m) { m.CloseMSGAD("load_msg"); }, "closeMSGAD", "\"load_msg\""},
        {[](ADManager& m) { m.SetWakeAdFlag(true); }, "setHideAdFlag", "1"},
        {[](ADManager& m) { m.SetWakeAdFlag(false); }, "setHideAdFlag", "0"},
        {[](ADManager& m) { m.GetWakeAdFlag(); }, "getHideAdFlag", ""},
        {[](ADManager& m) { m.OpenAutoPos("p"); }, "openAutoPos", "\"p\""},
        {[](ADManager& m) { m.CloseAutoPos("p"); }, "closeAutoPos", "\"p\""},
        {[](ADManager& m) { m.GetBannerHeight(); }, "getBannerHeight", "\"banner\""},
        {[](ADManager& m) { m.OpenAd("yuans", 1, 2, 3, 4); }, "openYsAd", R"("yuans", 1, 2, 3, 4)"},
        {[](ADManager& m) { m.OpenYsAd("yuans", 1, 2, 3, 4); }, "openYsAd", R"("yuans", 1, 2, 3, 4, 1)"},
    };
    for (const Case& c : cases) {
        // The record is emptied for each row, so a method used by an earlier row can't satisfy a
        // later one.
        layer.ClearCalls();
        c.call(Ads());
        EXPECT_EQ(LastArgs(c.method), c.args) << c.method;
    }
    Placement("load_msg", {false, 0, 1, false});
    layer.ClearCalls();
    // The table above did reach getNativeData for this placement; marked as not ready, it answers
    // with an empty text and makes no call.
    EXPECT_EQ(Ads().GetNativeData("load_msg"), "");
    EXPECT_EQ(CallCount("getNativeData"), 0u) << "not asked while the placement is not ready";
    // A null callback is refused here when it is added, while OpenAd accepts null as no callback.
    EXPECT_THROW(Ads().AddCallBackFun("x", nullptr), std::invalid_argument);
}

}  // namespace
