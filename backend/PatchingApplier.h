#pragma once
// Data patches: actions registered by app version that run once after the app was updated past their version. The
// last patched version is kept in the data cache ("PATCH_VERSION", kept on log-out) and is written only once every
// patch of a run has succeeded, so a failed run is tried again at the next start. A patch registered above the
// current version runs now and again once the app reaches it, so patches must be safe to run twice.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvane::Services::DevTools {

class PatchingApplier {
public:
    using Patch = std::function<void()>;

    static constexpr const char* KeyVersion = "PATCH_VERSION";
    static constexpr const char* ALREADY_PATCH = "PATCHS ALREADY APPLIED";
    static constexpr const char* PATCH_ALREADY_EXIST = "A PATCHS ALREADY EXIST FOR THIS VERSION";

    PatchingApplier() = delete;

    // Throws std::invalid_argument when the version already has a patch (the first one stays).
    static void RegisterPatch(const std::string& version, Patch patch);
    // The first call of the run applies the registered patches; later calls only warn. Throws the first failure:
    // a version that is not made of numbers (before anything runs) or a patch's own.
    static void Apply(const std::optional<std::string>& startingFromVersion = std::nullopt);

    static void ApplyPatches(const std::map<std::string, Patch>& patches,
                             const std::optional<std::string>& initialVersion);
    // The cached version when it is not empty, else the initial one; nothing when there is neither.
    static std::optional<std::string> GetSavedVersion(const std::optional<std::string>& initialVersion);
    static void SaveActualVersion();
    // The registered versions above the given one, lowest first.
    static std::vector<std::string> GetNeededVersionsPatch(const std::vector<std::string>& registeredVersions,
                                                           const std::string& actualVersion);
    // -1, 0 or 1, part by part as decimal integers; a missing version is the smaller, and with equal shared parts
    // the longer one is greater. Throws std::invalid_argument for a part that is not a decimal integer.
    static int CompareVersionString(const std::optional<std::string>& first, const std::optional<std::string>& second);
    static int CompareVersionArray(const std::vector<std::string>& first, const std::vector<std::string>& second);
    static int CompareVersionList(const std::vector<int64_t>& first, const std::vector<int64_t>& second);

    static std::map<std::string, Patch>& registeredPatches();
};

}  // namespace Orvane::Services::DevTools
