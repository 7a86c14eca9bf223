#pragma once
// A run of the platform with the backend client's main thread, over a data folder that outlives restarts, so a test
// sees what the next start of the app reads back.

#include <memory>

#include "core/engine/MainThreadExecutor.h"
#include "tests/support/RuntimeFixture.h"

namespace backendtest {

class StoreRunFixture : public platform::testing::RuntimeFixture {
protected:
    StoreRunFixture() { Orvane::Tools::Engine::MainThreadExecutor::initEngineThread(); }
    // A new run over the same data folder, as a new process would be.
    void Restart() {
        host().StepFrames(1);
        runtime.reset();
        auto settings = DefaultSettings(folder.Path());
        settings.http = http;
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
    }
};

}  // namespace backendtest
