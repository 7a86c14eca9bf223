/*
 * Walks the simulated Java objects the way code does over JNI: a static field gives the activity,
 * a call on the activity gives the vibrator, and calls on the vibrator are recorded and logged.
 * The tests read both traces, the layer's list of calls and the captured log. The device profile
 * decides whether there is a vibrator at all, and a wrong class, field, signature or argument
 * comes back as a JavaException.
 */
#include "platform/android/SimulatedJavaObjects.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/android/JavaException.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/log/Log.h"
#include "tests/support/RuntimeFixture.h"

namespace platform {
namespace {

// The log capture stands before the layer, so it is already listening while the layer is built and
// is still there when the layer is destroyed.
class SimulatedJavaObjectsTest : public testing::RuntimeFixture {
protected:
    JavaValue Activity() { return layer.GetStaticField(JavaBridge::kPlayerClass, "currentActivity"); }
    // Asks the activity anew each time, so a change to the profile shows in the next call.
    JavaValue Vibrator() {
        return layer.CallObject(Activity(), "getSystemService", {JavaValue("vibrator")}, JavaType::Object);
    }

    LogCapture log;
    SimulatedChannelLayer layer{host(), DeviceProfile::Default()};
};

TEST_F(SimulatedJavaObjectsTest, TheActivityGivesTheVibratorWhichVibratesAndLogsEachCall) {
    EXPECT_TRUE(layer.HasClass(JavaBridge::kPlayerClass));
    JavaValue vibrator = Vibrator();
    ASSERT_TRUE(vibrator.IsObject());
    // The argument types choose the overload: a single long is a duration in milliseconds, while a
    // long array with an int is a pattern and its repeat index.
    layer.CallObject(vibrator, "vibrate", {JavaValue::Long(300)}, JavaType::Void);
    layer.CallObject(vibrator, "vibrate", {JavaValue::LongArray({0, 70, 50, 70}), JavaValue::Int(-1)}, JavaType::Void);

    auto calls = layer.CallsTo("vibrate");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, SimulatedJavaObjects::kVibratorClass);
    // The L suffix tells a long from an int in the recorded text, which matters because the
    // overloads differ by exactly that.
    EXPECT_EQ(calls[0].ArgsText(), "300L");
    EXPECT_EQ(calls[1].ArgsText(), "long[]{0, 70, 50, 70}, -1");
    EXPECT_EQ(log.Count("vibrator: vibrate 300 ms"), 1u);
    EXPECT_EQ(log.Count("vibrator: vibrate pattern 0, 70, 50, 70 repeat -1"), 1u);
}

TEST_F(SimulatedJavaObjectsTest, ADeviceWithoutVibratorGivesNull) {
    EXPECT_FALSE(DeviceProfile::Parse(R"({"vibrator": false})", "phone.json").vibrator);
    EXPECT_THROW(DeviceProfile::Parse(R"({"vibrator": "no"})", "phone.json"), DeviceProfileError);
    layer.Profile().vibrator = false;
    EXPECT_TRUE(Vibrator().IsNull());
    // A service the activity does not know gives null as well, not an exception.
    EXPECT_TRUE(layer.CallObject(Activity(), "getSystemService", {JavaValue("audio")}, JavaType::Object).IsNull());
}

TEST_F(SimulatedJavaObjectsTest, WhatTheLayerDoesNotHaveFailsAsUnderJni) {
    const JavaValue vibrator = Vibrator();
    const JavaValue activity = Activity();
    // An int of 300 fails where a long of 300 works, since arguments are not widened to fit. The
    // pattern {0, 70} has the indices 0 and 1, so a repeat index of 2 is just past its end.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ClassNotFoundException", [&] { layer.GetStaticField("com.example.Missing", "currentActivity"); }},
        {"NoSuchFieldError", [&] { layer.GetStaticField(JavaBridge::kPlayerClass, "currentActivty"); }},
        {"NoSuchMethodError",
         [&] { layer.CallObject(activity, "getService", {JavaValue("vibrator")}, JavaType::Object); }},
        {"NoSuchMethodError", [&] { layer.CallObject(activity, "getSystemService", {}, JavaType::Object); }},
        {"NoSuchMethodError", [&] { layer.CallObject(vibrator, "vibrate", {JavaValue::Int(300)}, JavaType::Void); }},
        {"NoSuchMethodError", [&] { layer.CallObject(vibrator, "vibrate", {JavaValue::Long(300)}, JavaType::Int); }},
        {"ArrayIndexOutOfBoundsException",
         [&] {
             layer.CallObject(vibrator, "vibrate", {JavaValue::LongArray({0, 70}), JavaValue::Int(2)}, JavaType::Void);
         }},
        {"NullPointerException",
         [&] { layer.CallObject(JavaValue::Null(), "vibrate", {JavaValue::Long(1)}, JavaType::Void); }},
    };
    for (const auto& [exception, call] : cases) {
        try {
            call();
            ADD_FAILURE() << "no " << exception;
        } catch (const JavaException& e) {
            // Looks for the name anywhere in the text, because the table leaves out the Java
            // package.
            EXPECT_NE(std::string(e.what()).find(exception), std::string::npos) << e.what();
        }
    }
    // The arguments are checked before anything is logged, so a refused call leaves no line that
    // looks like a vibration.
    EXPECT_FALSE(log.Contains("vibrator: vibrate"));
}

}  // namespace
}  // namespace platform
