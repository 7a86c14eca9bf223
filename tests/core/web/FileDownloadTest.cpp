/*
 * Checks a download that stores the body of a URL as a file below the data folder, using a real
 * HTTP exchange with a loopback server. Each test registers a reply for one path, runs the
 * download to its end through `Fetch`, and then looks at both the outcome and the folder. The rule
 * under test is all or nothing: the target holds the complete body, or it stays exactly as it was.
 */
#include "core/web/FileDownload.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/files/DataFolder.h"
#include "tests/support/LoopbackRun.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using Orvane::Tools::Web::FileDownload;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;

class FileDownloadTest : public webtest::LoopbackRunFixture {
protected:
    // The download's promise carries no value, so it is mapped to true to fit `Outcome<bool>`. A
    // rejection skips that step and arrives as `error`.
    webtest::Outcome<bool> Fetch(const std::string& url, const std::filesystem::path& path,
                                 int64_t timeoutMs = Orvane::Tools::Web::WebRequest::DownloadTimeoutMs) {
        return Await(FileDownload::Download(url, path, timeoutMs).Then([] { return true; }));
    }

    // The handler keeps its own copy of the reply, so the caller's local may go away. Registering
    // the path again replaces the reply, which the loop over the failure cases relies on.
    void Serve(LoopbackReply reply) {
        server.On("GET", "/clip.mp4", [reply](const ReceivedRequest&) { return reply; });
    }
    // Nothing but the finished file may be left in the folder.
    std::vector<std::string> Files() const {
        // A download that fails early may leave no folder at all, so a missing folder counts as an
        // empty list.
        if (!runtime->Data().IsDirectory("media")) return {};
        return runtime->Data().List("media");
    }

    LoopbackServer server;
};

TEST_F(FileDownloadTest, AWholeBodyWithA2xxStatusBecomesTheFile) {
    LoopbackReply reply;
    reply.body = std::string(100000, 'v');
    Serve(reply);
    auto outcome = Fetch(server.Url("/clip.mp4"), "media/clip.mp4");
    ASSERT_FALSE(outcome.error) << *outcome.error;
    EXPECT_EQ(runtime->Data().ReadText("media/clip.mp4"), reply.body);
    EXPECT_EQ(Files(), std::vector<std::string>{"clip.mp4"});
}

TEST_F(FileDownloadTest, AFailureLeavesNoFileAndRejectsWithTheClientsText) {
    struct Case {
        const char* name;
        LoopbackReply reply;
        int64_t timeoutMs;
        std::string error;  // empty: any text
    };
    LoopbackReply notFound;
    notFound.status = 404;
    notFound.body = "<html>not here</html>";
    LoopbackReply cut;
    cut.body = std::string(50000, 'c');
    cut.cutShort = true;
    LoopbackReply slow;
    slow.body = "late";
    slow.delay = 2s;
    LoopbackReply redirect;
    redirect.status = 302;
    redirect.headers = {{"Location", "/elsewhere"}};
    // The time-out case waits 300 ms for a reply delayed by 2 s. The redirect is not followed but
    // reported as a failure with its own status line. Where the text is left empty, only the
    // presence of some message is checked.
    const Case cases[] = {
        {"an error status", notFound, 30000, "404 Not Found"},
        {"a cut-off body", cut, 30000, ""},
        {"a time-out", slow, 300, ""},
        {"a redirect", redirect, 30000, "302 Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Serve(c.reply);
        auto outcome = Fetch(server.Url("/clip.mp4"), "media/clip.mp4", c.timeoutMs);
        // Stops the test here if there is no error, since the lines below dereference the
        // optional.
        ASSERT_TRUE(outcome.error);
        if (!c.error.empty()) {
            EXPECT_EQ(*outcome.error, c.error);
        }
        EXPECT_FALSE(outcome.error->empty());
        EXPECT_TRUE(Files().empty());
    }
}

TEST_F(FileDownloadTest, AFailedDownloadLeavesAnEarlierFileAsItWas) {
    // The target exists before the download starts. Part of the new body does arrive, so writing
    // it straight into the target would destroy the earlier text.
    runtime->Data().CreateDirectories("media");
    runtime->Data().WriteText("media/clip.mp4", "earlier");
    LoopbackReply cut;
    cut.body = std::string(50000, 'c');
    cut.cutShort = true;
    Serve(cut);
    auto outcome = Fetch(server.Url("/clip.mp4"), "media/clip.mp4");
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(runtime->Data().ReadText("media/clip.mp4"), "earlier");
}

TEST_F(FileDownloadTest, APathOutsideTheDataFolderIsRefusedBeforeAnythingIsWritten) {
    LoopbackReply reply;
    reply.body = "x";
    Serve(reply);
    // The server has a good reply ready for this URL, so the failure must come from the path. The
    // check looks in the parent of the test's folder, where the file would have landed.
    auto outcome = Fetch(server.Url("/clip.mp4"), "../escape.mp4");
    EXPECT_TRUE(outcome.error);
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.mp4"));
}

}  // namespace
