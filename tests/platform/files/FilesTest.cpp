/*
 * Checks that file access stays inside a given folder and that reads, writes, listings and
 * removals behave predictably there. One fixture builds a tree with links that stay in or lead
 * out, and tests both the path check itself and the folder classes that rely on it. A second
 * fixture exercises ordinary work in a data folder, including failures that must leave old content
 * intact. The last tests cover the choice of the content and data roots from values passed in, so
 * they do not read the real environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/ConfinePath.h"
#include "platform/files/ContentFolder.h"
#include "platform/files/DataFolder.h"
#include "tests/support/TemporaryFolder.h"

using namespace platform;
using platform::testing::TemporaryFolder;
namespace fs = std::filesystem;

namespace {

// root/ holds inside/file.txt and links that stay in or lead out; outside/ sits next to it.
class ConfinedFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(_root / "inside" / "deep");
        fs::create_directories(_outside);
        std::ofstream(_root / "inside" / "file.txt") << "in";
        std::ofstream(_outside / "secret.txt") << "secret";
        // A relative target is read from the folder that holds the link, not from the working
        // folder; this one leads to root/inside.
        fs::create_directory_symlink("inside", _root / "link_in");
        fs::create_directory_symlink(_root / "inside", _root / "absolute_link_in");
        // Leads from inside/deep back to inside/deep itself, so it can be followed any number of
        // times without leaving the root.
        fs::create_directory_symlink("../deep", _root / "inside" / "deep" / "loop_up");
        fs::create_directory_symlink(_outside, _root / "link_out");
        fs::create_symlink("../outside/secret.txt", _root / "file_link_out");
        // The target does not exist, so a check that resolves only existing files would miss that
        // it leads out.
        fs::create_symlink(_outside / "not-yet.txt", _root / "dangling_out");
        // Leaves the root only at the second hop, through link_out.
        fs::create_directory_symlink("link_out", _root / "chain_out");
        fs::create_directory_symlink("..", _root / "inside" / "parent_link");
    }

    TemporaryFolder _folder;
    // Both paths are built from _folder and must stay declared after it.
    fs::path _root = _folder / "root";
    fs::path _outside = _folder / "outside";
};

}  // namespace

TEST_F(ConfinedFolderTest, PathsAreResolvedInsideTheirFolderOrRefusedByRule) {
    struct Case {
        const char* relative;
        std::optional<PathRule> refused;
        const char* resolved;  // relative to the root, when accepted
    };
    const Case cases[] = {
        {"inside/file.txt", std::nullopt, "inside/file.txt"},
        {"./inside//file.txt", std::nullopt, "inside/file.txt"},
        {"inside/deep/../file.txt", std::nullopt, "inside/file.txt"},
        {"", std::nullopt, ""},
        {"new/folder/file.bin", std::nullopt, "new/folder/file.bin"},
        {"link_in/file.txt", std::nullopt, "link_in/file.txt"},
        {"absolute_link_in/file.txt", std::nullopt, "absolute_link_in/file.txt"},
        {"inside/deep/loop_up/x", std::nullopt, "inside/deep/loop_up/x"},
        {"inside/parent_link/inside", std::nullopt, "inside/parent_link/inside"},
        {"/etc/passwd", PathRule::Absolute, nullptr},
        {"//server/share", PathRule::Absolute, nullptr},
        {"..", PathRule::LeavesRoot, nullptr},
        {"../outside/secret.txt", PathRule::LeavesRoot, nullptr},
        {"inside/../../outside", PathRule::LeavesRoot, nullptr},
        {"link_out", PathRule::SymlinkEscape, nullptr},
        {"link_out/secret.txt", PathRule::SymlinkEscape, nullptr},
        {"file_link_out", PathRule::SymlinkEscape, nullptr},
        {"dangling_out", PathRule::SymlinkEscape, nullptr},
        {"chain_out/secret.txt", PathRule::SymlinkEscape, nullptr},
        // Segments are normalised before any link is followed, so ".." never climbs out through a link.
        {"inside/parent_link/../outside", std::nullopt, "inside/outside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        if (!c.refused) {
            // An empty result means the root itself. Joining an empty text would add a trailing
            // separator, and the paths would then compare as different.
            const fs::path expected = *c.resolved ? _root / c.resolved : _root;
            // The accepted path keeps the names of its links: link_in/file.txt does not come back
            // as inside/file.txt.
            EXPECT_EQ(ConfinePath(_root, c.relative), expected);
            // Leaves before the refusal checks, which read the optional rule that accepted cases
            // lack.
            continue;
        }
        try {
            ConfinePath(_root, c.relative);
            ADD_FAILURE() << "accepted";
        } catch (const PathError& e) {
            EXPECT_EQ(e.Rule(), *c.refused) << e.what();
            // The message has to name both the requested path and the root, so that a refusal can
            // be traced from a log.
            EXPECT_NE(std::string(e.what()).find(c.relative), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(_root.string()), std::string::npos) << e.what();
        }
    }
}

TEST_F(ConfinedFolderTest, ARootReachedThroughALinkStillConfines) {
    // The app's content folder is a link next to the executable.
    const fs::path linkedRoot = _folder / "content";
    fs::create_directory_symlink(_root, linkedRoot);
    // The result is expressed under the root as given, not under the folder the link leads to.
    EXPECT_EQ(ConfinePath(linkedRoot, "link_in/file.txt"), linkedRoot / "link_in/file.txt");
    EXPECT_THROW(ConfinePath(linkedRoot, "link_out/secret.txt"), PathError);
    EXPECT_EQ(ContentFolder(linkedRoot).ReadText("inside/file.txt"), "in");
}

TEST_F(ConfinedFolderTest, NoOperationReachesPastTheFolder) {
    DataFolder data(_root);
    EXPECT_THROW(data.ReadText("link_out/secret.txt"), PathError);
    // A path outside is an error even for a mere question; answering true or false would reveal
    // what lies there.
    EXPECT_THROW(data.Exists("../outside/secret.txt"), PathError);
    EXPECT_THROW(data.List("link_out"), PathError);
    // Opening this link for writing would create the missing file outside the root.
    EXPECT_THROW(data.WriteText("dangling_out", "x"), PathError);
    EXPECT_THROW(data.WriteText("link_out/secret.txt", "overwritten"), PathError);
    EXPECT_THROW(data.Remove("link_out/secret.txt"), PathError);
    EXPECT_THROW(data.CreateDirectories("link_out/made"), PathError);
    // Throwing is not enough: these checks show that nothing was made, changed or removed outside
    // before the refusal.
    EXPECT_FALSE(fs::exists(_outside / "not-yet.txt"));
    EXPECT_FALSE(fs::exists(_outside / "made"));
    std::ifstream in(_outside / "secret.txt");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "secret");
}

class DataFolderTest : public ::testing::Test {
protected:
    TemporaryFolder _folder;
    DataFolder _data{_folder / "data"};
};

TEST_F(DataFolderTest, WritesReadBackAndReplaceWholeFiles) {
    _data.CheckWritable();
    // A write does not make missing parent folders, so they have to exist first.
    _data.CreateDirectories("media/videos");
    // Zero bytes, 10 and 13 would be lost or changed if the data were handled as text.
    const std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 10, 13};
    _data.WriteBytes("media/videos/clip.bin", bytes);
    EXPECT_EQ(_data.ReadBytes("media/videos/clip.bin"), bytes);

    _data.WriteText("notes.txt", "a longer first version");
    // The second text is shorter on purpose: overwriting in place without cutting the file would
    // leave the tail of the first.
    _data.WriteText("notes.txt", "short");
    EXPECT_EQ(_data.ReadText("notes.txt"), "short");
    _data.WriteText("empty.txt", "");
    EXPECT_EQ(_data.ReadText("empty.txt"), "");

    // The temporary files of the atomic writes do not stay behind.
    EXPECT_EQ(_data.List(), (std::vector<std::string>{"empty.txt", "media", "notes.txt"}));
    EXPECT_EQ(_data.List("media/videos"), std::vector<std::string>{"clip.bin"});
    EXPECT_TRUE(_data.IsDirectory("media"));
    EXPECT_TRUE(_data.Exists("media/videos/clip.bin"));
    EXPECT_FALSE(_data.Exists("media/missing"));
}

TEST_F(DataFolderTest, AFailedWriteLeavesTheOldFileAndNoLeftovers) {
    _data.CheckWritable();
    _data.WriteText("kept.txt", "old");
    _data.CreateDirectories("kept.txt.d");
    // A directory stands where the file should go: the write fails and nothing is left over.
    EXPECT_THROW(_data.WriteText("kept.txt.d", "new"), FileError);
    try {
        // Unlike the case above, what is missing here is the parent; the write reports it with the
        // path asked for instead of making the folder.
        _data.WriteText("no-such-folder/file.txt", "x");
        FAIL() << "wrote into a missing folder";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("no-such-folder/file.txt"), std::string::npos) << e.what();
    }
    EXPECT_EQ(_data.ReadText("kept.txt"), "old");
    EXPECT_EQ(_data.List(), (std::vector<std::string>{"kept.txt", "kept.txt.d"}));
}

TEST_F(DataFolderTest, MissingFilesAreReportedWithTheirPath) {
    _data.CheckWritable();
    // The plus sign turns each lambda into a plain function pointer, giving the three one common
    // type for the list.
    for (auto read :
         {+[](DataFolder& d) { d.ReadText("absent.json"); }, +[](DataFolder& d) { d.ReadBytes("absent.json"); },
          +[](DataFolder& d) { d.List("absent.json"); }}) {
        try {
            read(_data);
            ADD_FAILURE() << "read a missing file";
        } catch (const FileError& e) {
            // The error carries the path as a value too, so callers need not take it out of the
            // message.
            EXPECT_EQ(e.Path().filename(), "absent.json");
            EXPECT_NE(std::string(e.what()).find((_folder / "data" / "absent.json").string()), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(DataFolderTest, RemoveTakesFilesAndTreesButNotTheFolderItself) {
    _data.CheckWritable();
    _data.CreateDirectories("cache/a/b");
    _data.WriteText("cache/a/b/x.txt", "x");
    _data.WriteText("single.txt", "y");
    EXPECT_TRUE(_data.Remove("single.txt"));
    EXPECT_TRUE(_data.Remove("cache"));
    // The result tells whether something was there to remove; a missing entry is not an error.
    EXPECT_FALSE(_data.Remove("cache"));
    EXPECT_TRUE(_data.List().empty());
    EXPECT_THROW(_data.Remove(""), FileError);
    // Normalises to the folder itself, just like the empty path, although cache no longer exists
    // by now.
    EXPECT_THROW(_data.Remove("cache/.."), FileError);
    EXPECT_TRUE(fs::is_directory(_folder / "data"));

    // A link is removed, never what it points to.
    std::ofstream(_folder / "data" / "target.txt") << "t";
    fs::create_symlink("target.txt", _folder / "data" / "alias");
    // Following the link would delete target.txt, which the next line shows is still readable.
    EXPECT_TRUE(_data.Remove("alias"));
    EXPECT_EQ(_data.ReadText("target.txt"), "t");
}

TEST_F(DataFolderTest, AnUnwritableFolderIsReportedWithItsPath) {
    std::ofstream(_folder / "a-file") << "in the way";
    // The parent is a regular file, so this folder cannot be made even by root, and this half of
    // the test holds for every user.
    DataFolder blocked(_folder / "a-file" / "data");
    try {
        blocked.CheckWritable();
        FAIL() << "a folder under a file passed the check";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find((_folder / "a-file" / "data").string()), std::string::npos) << e.what();
    }
    if (::geteuid() == 0) return;  // permissions do not bind root
    fs::create_directory(_folder / "locked");
    ::chmod((_folder / "locked").c_str(), 0555);
    // Mode 0555 allows listing and entering but not creating entries, so the folder exists and
    // still fails the check.
    EXPECT_THROW(DataFolder(_folder / "locked").CheckWritable(), FileError);
    ::chmod((_folder / "locked").c_str(), 0755);
}

TEST(FolderLocation, ContentIsFoundFromTheEnvironmentTheExecutableOrTheWorkingFolder) {
    TemporaryFolder folder;
    const fs::path withContent = folder / "bin";
    const fs::path without = folder / "other";
    fs::create_directories(withContent / "content");
    fs::create_directories(without);
    struct Case {
        std::optional<std::string> environment;
        fs::path executableFolder;
        fs::path expected;
    };
    const Case cases[] = {
        {std::string("/opt/game/content"), withContent, "/opt/game/content"},
        {std::string(""), withContent, withContent / "content"},
        {std::nullopt, withContent, withContent / "content"},
        {std::nullopt, without, folder / "work" / "content"},
        {std::nullopt, fs::path(), folder / "work" / "content"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentFolder::LocateRoot(c.environment, c.executableFolder, folder / "work"), c.expected)
            << c.executableFolder;
}

TEST(FolderLocation, DataFolderFollowsTheBaseDirectoryRules) {
    struct Case {
        std::optional<std::string> xdg, home;
        const char* expected;
    };
    const Case cases[] = {
        {std::string("/xdg"), std::string("/home/u"), "/xdg/skydash"},
        {std::nullopt, std::string("/home/u"), "/home/u/.local/share/skydash"},
        {std::string(""), std::string("/home/u"), "/home/u/.local/share/skydash"},
        {std::string("relative/xdg"), std::string("/home/u"), "/home/u/.local/share/skydash"},
    };
    // Only an absolute first value is used; an empty or relative one is passed over for the home
    // folder, with .local/share added.
    for (const auto& c : cases) EXPECT_EQ(DataFolder::DefaultRoot(c.xdg, c.home), c.expected);
    // With neither value there is no sensible place, so it fails instead of picking one.
    EXPECT_THROW(DataFolder::DefaultRoot(std::nullopt, std::nullopt), FileError);
}
