/*
 * Checks the reader for files shipped with the application, which takes them from a local folder
 * or from a URL and returns promises for text, bytes, JSON or asset bundles. The location is
 * static state: the fixture points it at a folder of its own, one test replaces it with a server's
 * URL, and the destructor unsets it. A name first gets the environment's prefix where one applies,
 * is then held to the folder, and only then is read. Results separate a rejection, for a missing
 * or malformed file, from a promise resolved with null, for content of another shape.
 */
#include "core/web/StreamingAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/LoopbackRun.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Orvane::Tools::Engine::StreamingAssets;
using ENVIRONMENT = StreamingAssets::ENVIRONMENT;
using platform::testing::LoopbackReply;
using platform::testing::LoopbackServer;
using platform::testing::ReceivedRequest;
using platform::testing::TemporaryFolder;

// The read-only folder is a folder of the test's own, inside a parent that also holds a file outside it.
class StreamingAssetsTest : public webtest::LoopbackRunFixture {
protected:
    // The folder is created before the path is set, so the reader is never pointed at a folder
    // that does not exist. The file beside it gives the escape tests something real to reach for.
    StreamingAssetsTest() {
        std::filesystem::create_directories(Root());
        StreamingAssets::SetStreamingAssetsPath(Root().string());
        Write(outside / "secret.json", R"([{"password":"hunter2"}])");
    }
    // The path is shared by the whole process. Unsetting it keeps the next test from reading a
    // temporary folder that is gone.
    ~StreamingAssetsTest() override { StreamingAssets::SetStreamingAssetsPath(std::nullopt); }

    std::filesystem::path Root() const { return outside / "content"; }
    // Binary mode keeps the bytes as given on every platform. The temporary stream closes at the
    // end of the statement, so the file is complete before it is read.
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void Add(const std::string& name, const std::string& bytes) { Write(Root() / name, bytes); }

    TemporaryFolder outside;
};

TEST_F(StreamingAssetsTest, FilesReadAsTextBytesArraysAndObjects) {
    Add("shop_catalogue.json", R"([{"id":"catalogue"},{"id":"second"}])");
    Add("empty.json", "[]");
    Add("bare.json", R"({"id":"bare"})");
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end at once. The eight bytes are 00, 01, ff, a space and the four letters.
    const std::string binary("\x00\x01\xff text", 8);
    Add("medias/icon.bin", binary);

    EXPECT_EQ(Await(StreamingAssets::GetFile("bare.json")).value, R"({"id":"bare"})");
    auto bytes = Await(StreamingAssets::GetFileBytes("medias/icon.bin"));
    EXPECT_EQ(bytes.value, std::vector<uint8_t>(binary.begin(), binary.end()));

    auto array = Await(StreamingAssets::GetArray("shop_catalogue.json"));
    // Two layers are checked: the optional is filled when the promise resolved, and the pointer
    // inside it may still be null. `GetObject` below gives the first of the two elements.
    ASSERT_TRUE(array.value && *array.value) << array.error.value_or("");
    EXPECT_EQ((*array.value)->Count(), 2);
    auto object = Await(StreamingAssets::GetObject("shop_catalogue.json"));
    ASSERT_TRUE(object.value && *object.value) << object.error.value_or("");
    EXPECT_EQ((**object.value)["id"].Value(), "catalogue");

    // A file read as an object holds an array whose first element is the object.
    EXPECT_EQ(Await(StreamingAssets::GetObject("empty.json")).value, nullptr);
    // A lone object is valid JSON but not the expected array, so both readers resolve with null
    // and do not reject. An unfilled optional would not compare equal to `nullptr`, so these lines
    // also prove that the promise resolved.
    EXPECT_EQ(Await(StreamingAssets::GetObject("bare.json")).value, nullptr);
    EXPECT_EQ(Await(StreamingAssets::GetArray("bare.json")).value, nullptr);
}

TEST_F(StreamingAssetsTest, AMissingOrMalformedFileRejects) {
    Add("broken.json", "[1,");
    const std::string root = Root().string();
    EXPECT_EQ(Await(StreamingAssets::GetFile("missing.json")).error, "Cannot find " + root + "/missing.json.");
    // The message names the path actually looked up, with the prefix, and not the name the caller
    // passed.
    EXPECT_EQ(Await(StreamingAssets::GetObject("missing.json", ENVIRONMENT::STAGE)).error,
              "Cannot find " + root + "/STAGE_missing.json.");
    EXPECT_EQ(Await(StreamingAssets::GetFileBytes("medias")).error, "Cannot find " + root + "/medias.")
        << "a folder is not a file";
    auto broken = Await(StreamingAssets::GetArray("broken.json"));
    ASSERT_TRUE(broken.error);
    // `rfind` from position 0 tests the beginning of the text only, which leaves the parser free
    // to add details after it.
    EXPECT_EQ(broken.error->rfind("JSON parse error", 0), 0u) << *broken.error;
}

TEST_F(StreamingAssetsTest, PlainNamesTakeTheEnvironmentsPrefixOutsideProduction) {
    struct Case {
        const char* path;
        StreamingAssets::Environment environment;
        const char* expected;
    };
    // The prefix needs an environment other than production and a plain name. A name with a folder
    // in it stays as it is, and so do `symbols.json` and `workspace_settings.json`, which read the
    // same in each environment.
    const Case cases[] = {
        {"achievements.json", ENVIRONMENT::STAGE, "STAGE_achievements.json"},
        {"achievements.json", ENVIRONMENT::LOCAL, "LOCAL_achievements.json"},
        {"achievements.json", ENVIRONMENT::PRODUCTION, "achievements.json"},
        {"achievements.json", std::nullopt, "achievements.json"},
        {"symbols.json", ENVIRONMENT::STAGE, "symbols.json"},
        {"workspace_settings.json", ENVIRONMENT::STAGE, "workspace_settings.json"},
        {"medias/app/icon.json", ENVIRONMENT::STAGE, "medias/app/icon.json"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StreamingAssets::GetStreamingAssetPath(c.path, c.environment), c.expected) << c.path;
    }

    // Both files exist with different content, so the value read tells which of them was opened.
    Add("STAGE_achievements.json", R"([{"from":"stage"}])");
    Add("achievements.json", R"([{"from":"production"}])");
    auto stage = Await(StreamingAssets::GetObject("achievements.json", ENVIRONMENT::STAGE));
    ASSERT_TRUE(stage.value && *stage.value) << stage.error.value_or("");
    EXPECT_EQ((**stage.value)["from"].Value(), "stage");
    auto production = Await(StreamingAssets::GetObject("achievements.json"));
    ASSERT_TRUE(production.value && *production.value) << production.error.value_or("");
    EXPECT_EQ((**production.value)["from"].Value(), "production");
}

TEST_F(StreamingAssetsTest, NamesThatLeaveTheFolderAreRefused) {
    // The link's own name is harmless and lies inside the folder. Refusing it takes a look at
    // where the link leads, not just at the text of the name.
    std::filesystem::create_symlink(outside / "secret.json", Root() / "link.json");
    // The second name goes down one folder and up two, so it ends outside although it starts
    // inside. Checking only how a name begins would let it through.
    const char* names[] = {"../secret.json", "medias/../../secret.json", "link.json"};
    for (const char* name : names) {
        auto outcome = Await(StreamingAssets::GetFile(name));
        ASSERT_TRUE(outcome.error) << name;
        // The refusal must not carry any of the outside file's content in its message.
        EXPECT_EQ(outcome.error->find("hunter2"), std::string::npos);
    }
    // Joining a folder with an absolute path in `std::filesystem` drops the folder, so absolute
    // names need a refusal of their own.
    auto absolute = Await(StreamingAssets::GetFile((outside / "secret.json").string()));
    EXPECT_TRUE(absolute.error);

    // `RemoveFile` reports nothing back, so the surviving file is the evidence. Deleting has to
    // keep the same bounds as reading.
    StreamingAssets::RemoveFile("../secret.json");
    StreamingAssets::RemoveFile((outside / "secret.json").string());
    EXPECT_TRUE(std::filesystem::exists(outside / "secret.json"));
}

TEST_F(StreamingAssetsTest, RemoveFileDeletesOnlyAPlainFileOfTheEnvironmentsName) {
    Add("old.json", "[]");
    Add("STAGE_old.json", "[]");
    Add("medias/keep.txt", "x");
    // The environment changes which file is meant: with STAGE only `STAGE_old.json` goes, and the
    // plain file stays until it is removed without an environment.
    StreamingAssets::RemoveFile("old.json", ENVIRONMENT::STAGE);
    EXPECT_FALSE(std::filesystem::exists(Root() / "STAGE_old.json"));
    EXPECT_TRUE(std::filesystem::exists(Root() / "old.json"));
    StreamingAssets::RemoveFile("old.json");
    EXPECT_FALSE(std::filesystem::exists(Root() / "old.json"));
    // A folder is left alone, together with what it holds.
    StreamingAssets::RemoveFile("medias");
    EXPECT_TRUE(std::filesystem::exists(Root() / "medias/keep.txt"));
}

TEST_F(StreamingAssetsTest, TheWritersLeaveTheReadOnlyFolderAsItIs) {
    auto object = Orvane::Libs::JSON::JSONObject::Make();
    object->Add("id", "new");
    StreamingAssets::SaveObject("saved.json", object);
    StreamingAssets::SaveArray("saved.json", Orvane::Libs::JSON::JSONArray::Make());
    StreamingAssets::WriteFile("written.txt", std::string_view("text"));
    // One check covers all three writers: none of them may create a file here, not even an empty
    // one. The lookup below finds no path for the saved name either.
    EXPECT_TRUE(std::filesystem::is_empty(Root()));
    EXPECT_FALSE(StreamingAssets::_getFilePath("saved.json"));
}

TEST_F(StreamingAssetsTest, AssetBundlesLoadByTheirPathAsTheyAreNamed) {
    Add("AssetBundles/Android/skin_red.assetbundle", "bundle-bytes");
    Add("AssetBundles/Android/empty.assetbundle", "");

    auto bundle = Await(StreamingAssets::GetAssetBundle("AssetBundles/Android/skin_red.assetbundle"));
    ASSERT_TRUE(bundle.value && *bundle.value) << bundle.error.value_or("");
    // The bundle takes the last part of the path, extension included, as its name. The same name
    // serves as the key for its single asset, the file's raw bytes.
    EXPECT_EQ((*bundle.value)->Name(), "skin_red.assetbundle");
    auto bytes = (*bundle.value)->LoadAsset<std::vector<uint8_t>>("skin_red.assetbundle");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "bundle-bytes");
    // An empty file resolves with null, while an absent one rejects, so a caller can tell the two
    // apart.
    EXPECT_EQ(Await(StreamingAssets::GetAssetBundle("AssetBundles/Android/empty.assetbundle")).value, nullptr);
    EXPECT_TRUE(Await(StreamingAssets::GetAssetBundle("AssetBundles/Android/none.assetbundle")).error);
}

TEST_F(StreamingAssetsTest, AFolderGivenAsAURLIsFetchedAndAnErrorPageCountsAsMissing) {
    LoopbackServer server;
    server.On("GET", "/assets/shop_catalogue.json", [](const ReceivedRequest&) {
        LoopbackReply reply;
        reply.body = R"([{"id":"remote"}])";
        return reply;
    });
    // Replaces the folder set by the fixture. Paths the server has no handler for get an error
    // page, which the reader must turn into the same message as for a missing local file.
    StreamingAssets::SetStreamingAssetsPath(server.Url("/assets"));

    auto remote = Await(StreamingAssets::GetObject("shop_catalogue.json"));
    ASSERT_TRUE(remote.value && *remote.value) << remote.error.value_or("");
    EXPECT_EQ((**remote.value)["id"].Value(), "remote");
    EXPECT_EQ(Await(StreamingAssets::GetFile("missing.json")).error,
              "Cannot find " + server.Url("/assets/missing.json") + ".");
    EXPECT_TRUE(Await(StreamingAssets::GetFile("../admin.json")).error);
    // The two requests are the catalogue and the missing file.
    EXPECT_EQ(server.RequestCount(), 2u) << "a refused name is never requested";
}

}  // namespace
