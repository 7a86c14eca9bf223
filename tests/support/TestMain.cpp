// The entry point of every test program: quiet standard error below warnings, so failures stand out.
#include <gtest/gtest.h>

#include "platform/log/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::Log::SetStderrLevel(platform::LogLevel::Error);
    return RUN_ALL_TESTS();
}
