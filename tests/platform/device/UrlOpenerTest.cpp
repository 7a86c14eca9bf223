/*
 * Checks which addresses may be opened and how they are handed on. A table runs through the
 * recording opener, which keeps accepted addresses instead of launching anything; later tests
 * cover replacing the current opener and starting a real program, played by a small shell script.
 * Open returns an empty text on success and the reason otherwise.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "platform/device/UrlOpener.h"
#include "platform/net/HttpErrors.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;

namespace {

struct AddressCase {
    const char* url;
    std::string_view refusal;  // empty: opened
};

class UrlOpenerCheck : public ::testing::TestWithParam<AddressCase> {};

}  // namespace

TEST_P(UrlOpenerCheck, OnlyAddressesAClientMayRequestAreOpened) {
    RecordingUrlOpener opener;
    const AddressCase& c = GetParam();
    EXPECT_EQ(opener.Open(c.url), std::string(c.refusal));
    if (c.refusal.empty()) {
        ASSERT_EQ(opener.Opened().size(), 1u);
        EXPECT_EQ(opener.Opened()[0], c.url);
    } else {
        EXPECT_TRUE(opener.Opened().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Addresses, UrlOpenerCheck,
                         ::testing::Values(AddressCase{"https://packages.example.com/tool-1.2.zip", {}},
                                           AddressCase{"http://127.0.0.1:8080/p", {}},
                                           AddressCase{"http://localhost/p", {}},
                                           AddressCase{"http://packages.example.com/p", HttpErrors::PlainHttpRefused},
                                           AddressCase{"file:///etc/passwd", HttpErrors::UnsupportedProtocol},
                                           AddressCase{"javascript:alert(1)", HttpErrors::MalformedUrl},
                                           AddressCase{"packages.example.com/p", HttpErrors::MalformedUrl},
                                           AddressCase{"https://a.example.com/x; rm -rf ~", HttpErrors::MalformedUrl},
                                           AddressCase{"", HttpErrors::MalformedUrl}));

TEST(UrlOpenerTest, HeadlessRunsKeepTheRecordingOpener) {
    auto* recording = dynamic_cast<RecordingUrlOpener*>(&UrlOpener::Current());
    // The cast gives null for another kind of opener, and the last check needs a real pointer.
    ASSERT_NE(recording, nullptr);
    RecordingUrlOpener mine;
    UrlOpener::SetCurrent(&mine);
    EXPECT_EQ(&UrlOpener::Current(), &mine);
    // Null brings back the built-in opener, the same object as before, and stops Current from
    // pointing at the local one.
    UrlOpener::SetCurrent(nullptr);
    EXPECT_EQ(&UrlOpener::Current(), recording);
}

// The address reaches the program as one argument, exactly as given, with no shell to read its characters.
TEST(UrlOpenerTest, TheDesktopOpenerPassesTheAddressAsOneArgument) {
    platform::testing::TemporaryFolder folder;
    const std::filesystem::path script = folder / "opener.sh";
    const std::filesystem::path record = folder / "args.txt";
    {
        std::ofstream out(script);
        // The script writes the argument count and the first argument to a side file, then renames
        // it, so the record appears only once it is complete.
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << record.string() << ".part'\nmv '" << record.string()
            << ".part' '" << record.string() << "'\n";
    }
    // The stream above is closed by now; a script still open for writing could be incomplete or
    // refuse to run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener(script.string());
    const std::string url = "https://example.com/a?b=$(touch%20x)&c='d'";
    ASSERT_EQ(opener.Open(url), "");
    // The script may still be running when Open returns, so its record is awaited for up to 200
    // times 10 ms, about 2 seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(record); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(record);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, url);

    // A program that cannot be started is reported to the caller as a non-empty reason.
    EXPECT_NE(DesktopUrlOpener((folder / "missing").string()).Open("https://example.com"), "");
}
