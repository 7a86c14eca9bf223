#pragma once
// The native popups' runs: the marketing run with a recording analytics provider, the simulated channel layer
// installed as the Java bridge (its popup bridge answers as the profile says), and a recording URL opener.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marketing/NativePopupSettings.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/SceneManager.h"
#include "tests/marketing/AnalyticsSupport.h"

namespace marketingtest {

class NativePopupRun : public AnalyticsTest {
protected:
    NativePopupRun() : provider(&Provider()) {
        AnalyticsCenter::Init();
        NativePopupSettings::SetInstance(nullptr);
        platform::UrlOpener::SetCurrent(&opener);
    }
    ~NativePopupRun() override { platform::UrlOpener::SetCurrent(nullptr); }

    // The button the player presses in the popups that method shows.
    void Press(std::string_view method, std::string index) {
        layer.Profile().popups.answers.insert_or_assign(std::string(method), std::move(index));
    }
    // Past the popups' answer delay.
    void AwaitAnswers() { host().StepSeconds(layer.Profile().popups.delay + 0.1); }
    bool Exists(std::string_view objectName) const {
        return platform::SceneManager::Current().FindByName(objectName, true) != nullptr;
    }
    // The texts of the latest call of the bridge's method.
    std::optional<platform::JavaArgs> Shown(std::string_view method) const {
        auto call = layer.LastCall(method);
        if (!call) return std::nullopt;
        EXPECT_TRUE(call->uiThread) << method << " ran on the user-interface thread";
        EXPECT_EQ(call->className, NativePopupSettings::Instance().BridgeClass);
        return call->args;
    }

    RecordingProvider* provider;
    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    platform::JavaBridge::ScopedCurrent installed{layer};
    platform::RecordingUrlOpener opener;
};

}  // namespace marketingtest
