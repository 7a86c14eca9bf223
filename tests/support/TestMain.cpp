// The entry point of every test program: quiet standard error below errors, so failures stand out, and point the
// content folder and the program under test at the build's own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ::setenv("SKYDASH_CONTENT_DIR", SKYDASH_TEST_CONTENT_DIR, 0);
    ::setenv("SKYDASH_BINARY", SKYDASH_TEST_BINARY, 0);
    platform::Log::SetStderrLevel(platform::LogLevel::Error);
    return RUN_ALL_TESTS();
}
