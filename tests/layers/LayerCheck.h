#pragma once
// The layer order of the source tree, checked from its include lines: a folder includes only itself and the folders
// its library names in the root CMakeLists.txt (and theirs), and the subfolders of one folder never include each
// other in a circle. The build's linker sees only calls that cross a shared library; this also sees header-only
// uses and the order inside one folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// One skydash_library(<name> <folder> DEPS ...) line; deps keeps only the names of other declared libraries.
struct Library {
    std::string name;
    std::string folder;
    std::vector<std::string> deps;
};

struct SourceFile {
    std::string path;  // from the repository root, with '/'
    std::string text;
};

// The library declarations of a CMakeLists.txt, in order. A call may span lines; comments are skipped.
std::vector<Library> ParseLibraries(std::string_view cmakeText);

// Every C++ file under the given folders of root, with its path from root.
std::vector<SourceFile> ReadTree(const std::filesystem::path& root, const std::vector<std::string>& folders);

// The folders above every library, which may include all of them: the program, then its tests and benchmarks.
std::vector<std::string> TopFolders();

// One line per fault, "<path>:<line>: <what>": an include that goes up the order between top folders, and each
// include that closes a circle between the subfolders of one top folder.
std::vector<std::string> CheckLayers(const std::vector<Library>& libraries, const std::vector<SourceFile>& files);

}  // namespace layers
