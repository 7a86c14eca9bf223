#pragma once
// Calls one subscriber of an event or a reactive value so that its failure stays its own: what the call throws is
// logged as an error under the Zorbel tag and goes no further, so the subscribers after it are still called.

#include <exception>
#include <string>

#include "core/log/ZorbelLog.h"

namespace Orvane::Services::DevTools {

// `describe` names the subscriber for the log line ("Event coins: handler 3"); it runs only when the call fails.
template <class Call, class Describe>
void CallSubscriber(Call&& call, Describe&& describe) {
    using Orvane::Services::UI::Console::LogSource;
    using Orvane::Services::UI::Console::ZorbelLog;
    try {
        call();
    } catch (const std::exception& e) {
        ZorbelLog::LogError(LogSource::Zorbel, std::string(describe()) + " failed: " + e.what());
    } catch (...) {
        ZorbelLog::LogError(LogSource::Zorbel, std::string(describe()) + " failed");
    }
}

}  // namespace Orvane::Services::DevTools
