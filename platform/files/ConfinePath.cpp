/*
 * Checks an untrusted relative path in two passes and returns the path it names under the root.
 * The first pass works on the text alone, dropping "." and folding ".." while counting depth. The
 * second follows symbolic links on disk from the resolved root and refuses the path once one leads
 * outside. The result is built from the root as given, not from the resolved walk.
 */
#include "platform/files/ConfinePath.h"

#include <fmt/format.h>

#include <system_error>

namespace platform {
namespace {

// Chains of links longer than this are refused, as the kernel does (ELOOP).
constexpr int kMaxLinkHops = 40;

// Compares whole path elements rather than characters, so "/data2/x" is not inside "/data"
// although the text starts alike. A path equal to the root counts as inside.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // the empty last element of a root written with a trailing slash
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

[[noreturn]] void Refuse(const std::filesystem::path& root, const std::filesystem::path& relative, PathRule rule,
                         const char* why) {
    throw PathError(fmt::format("refused path \"{}\" under {}: {}", relative.string(), root.string(), why), relative,
                    rule);
}

}  // namespace

std::filesystem::path ConfinePath(const std::filesystem::path& root, const std::filesystem::path& relative) {
    if (relative.has_root_directory() || relative.has_root_name() || relative.is_absolute())
        Refuse(root, relative, PathRule::Absolute, "it is absolute");

    std::filesystem::path normal;
    int depth = 0;
    for (const auto& segment : relative) {
        if (segment.empty() || segment == ".") continue;
        // Depth counts the segments kept so far: "a/../b" goes 1, 0, 1 and yields "b", while
        // "a/../../b" meets its second ".." at 0 and is refused.
        if (segment == "..") {
            if (depth == 0) Refuse(root, relative, PathRule::LeavesRoot, "\"..\" leaves the folder");
            normal = normal.parent_path();
            --depth;
            continue;
        }
        normal /= segment;
        ++depth;
    }

    // The root may itself lie behind a link, so it is resolved first; otherwise resolved link
    // targets could not be compared with it.
    std::error_code ec;
    const std::filesystem::path realRoot = std::filesystem::weakly_canonical(root, ec);
    if (ec) throw FileError(fmt::format("cannot resolve the folder {}: {}", root.string(), ec.message()), root);

    // Follow the links segment by segment, as the system will when the path is used.
    std::filesystem::path walked = realRoot;
    for (const auto& segment : normal) {
        walked /= segment;
        for (int hops = 0; std::filesystem::is_symlink(std::filesystem::symlink_status(walked, ec)); ++hops) {
            if (hops == kMaxLinkHops) Refuse(root, relative, PathRule::SymlinkEscape, "too many symbolic links");
            std::filesystem::path target = std::filesystem::read_symlink(walked, ec);
            if (ec) Refuse(root, relative, PathRule::SymlinkEscape, "a symbolic link cannot be read");
            // A relative target counts from the folder holding the link: "/d/a/l" pointing to
            // "../b" becomes "/d/a/../b", then "/d/b". Later segments are appended to that target.
            walked = target.is_absolute() ? target : walked.parent_path() / target;
            walked = std::filesystem::weakly_canonical(walked, ec);
            if (ec) Refuse(root, relative, PathRule::SymlinkEscape, "a symbolic link cannot be resolved");
            if (!IsInside(walked, realRoot))
                Refuse(root, relative, PathRule::SymlinkEscape, "a symbolic link leads outside the folder");
        }
    }
    return normal.empty() ? root : root / normal;
}

}  // namespace platform
