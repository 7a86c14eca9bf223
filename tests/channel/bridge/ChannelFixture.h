#pragma once
// A whole run with the simulated channel layer installed as the Java bridge, on the default device profile (tests
// change `layer.Profile()` as they need). Messages from the channel are sent with Receive, which runs the frame
// that delivers them; what the managers asked of the channel is read back from the layer's call records.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/audio/AudioListener.h"
#include "platform/log/Log.h"
#include "tests/support/RuntimeFixture.h"

namespace bridgetest {

class ChannelTest : public platform::testing::RuntimeFixture {
protected:
    // The sound's pause switch is the process's, not the run's: a test that ends during an advert must not leave
    // the next one starting in silence, which an app's run never does.
    ChannelTest() { platform::AudioListener::SetPause(false); }

    // A message from the channel layer, delivered in the next frame.
    void Receive(const std::string& object, const std::string& method, const std::string& payload) {
        layer.Send(object, method, payload);
        host().StepFrames(1);
    }
    // The arguments of the latest call of the method, as the records show them.
    std::string LastArgs(std::string_view method) const {
        auto call = layer.LastCall(method);
        return call ? call->ArgsText() : "(not called)";
    }
    size_t CallCount(std::string_view method) const { return layer.CallsTo(method).size(); }
    // Whether any log line holds the text, at any level.
    bool Logged(std::string_view text) const { return log.Contains(text); }

    platform::LogCapture log;
    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    platform::JavaBridge::ScopedCurrent current{layer};
};

}  // namespace bridgetest
