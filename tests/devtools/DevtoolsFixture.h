#pragma once
// A whole run for the toolbox's tests: the simulated channel layer as the Java bridge on the default device profile,
// the log captured, and the publisher code's plain log lines switched on (the shipped tag asset keeps them off).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/log/ConsoleTagEnablerObject.h"
#include "core/log/ZorbelLog.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SimulatedChannelLayer.h"
#include "platform/log/Log.h"
#include "tests/support/RuntimeFixture.h"

namespace devtoolstest {

class DevtoolsTest : public platform::testing::RuntimeFixture {
protected:
    using ZorbelLog = Orvane::Services::UI::Console::ZorbelLog;

    DevtoolsTest() {
        auto tags = std::make_shared<Orvane::Services::UI::Console::ConsoleTagEnablerObject>();
        tags->SetAllTags(true);
        ZorbelLog::SetConsoleTagEnablerObject(tags);
    }
    ~DevtoolsTest() override { ZorbelLog::SetConsoleTagEnablerObject(nullptr); }

    size_t CallCount(std::string_view method) const { return layer.CallsTo(method).size(); }

    platform::LogCapture log;
    platform::SimulatedChannelLayer layer{host(), platform::DeviceProfile::Default()};
    platform::JavaBridge::ScopedCurrent current{layer};
};

}  // namespace devtoolstest
