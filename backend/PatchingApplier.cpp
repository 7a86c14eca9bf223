#include "backend/PatchingApplier.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "platform/device/Device.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::DevTools {

using Cache::DataCache;
using UI::Console::ZorbelLog;

namespace {

struct PatchState {
    std::map<std::string, PatchingApplier::Patch> patches;
    bool applied = false;
};

PatchState& State() {
    static platform::RunState<PatchState> state;
    return state.Get();
}

std::vector<std::string> Split(const std::string& version) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        parts.push_back(version.substr(start, dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

int64_t Part(const std::string& part) {
    int64_t value = 0;
    const char* end = part.data() + part.size();
    auto [stop, failure] = std::from_chars(part.data(), end, value);
    if (part.empty() || failure != std::errc() || stop != end || part.front() == '-') {
        throw std::invalid_argument("The version part \"" + part + "\" is not a number");
    }
    return value;
}

std::string CurrentVersion() {
    return platform::Device::Current().AppVersion();
}

}  // namespace

std::map<std::string, PatchingApplier::Patch>& PatchingApplier::registeredPatches() {
    return State().patches;
}

void PatchingApplier::RegisterPatch(const std::string& version, Patch patch) {
    if (registeredPatches().contains(version)) {
        ZorbelLog::LogWarning(PATCH_ALREADY_EXIST);
        throw std::invalid_argument(PATCH_ALREADY_EXIST);
    }
    registeredPatches().emplace(version, std::move(patch));
}

void PatchingApplier::Apply(const std::optional<std::string>& startingFromVersion) {
    PatchState& state = State();
    if (state.applied) {
        ZorbelLog::LogWarning(ALREADY_PATCH);
        return;
    }
    state.applied = true;
    ApplyPatches(state.patches, startingFromVersion);
}

void PatchingApplier::ApplyPatches(const std::map<std::string, Patch>& patches,
                                   const std::optional<std::string>& initialVersion) {
    const std::string current = CurrentVersion();
    const std::optional<std::string> saved = GetSavedVersion(initialVersion);
    // A first run knows no older version: it starts counting from this one, so the next update's patches run.
    if (!saved) {
        SaveActualVersion();
        return;
    }
    if (*saved == current) return;
    // Every version is checked before anything runs, so a bad one cannot leave the patches half applied.
    CompareVersionString(current, *saved);
    std::vector<std::string> versions;
    for (const auto& [version, patch] : patches) {
        CompareVersionString(version, *saved);
        versions.push_back(version);
    }
    for (const std::string& version : GetNeededVersionsPatch(versions, *saved)) patches.at(version)();
    SaveActualVersion();
}

std::optional<std::string> PatchingApplier::GetSavedVersion(const std::optional<std::string>& initialVersion) {
    if (auto cached = DataCache::GetValue(KeyVersion); cached && !cached->IsNull() && !cached->Value().empty()) {
        return cached->Value();
    }
    return initialVersion;
}

void PatchingApplier::SaveActualVersion() {
    DataCache::CacheValue(KeyVersion, std::make_shared<Libs::JSON::JSONString>(CurrentVersion()), -1,
                          Cache::TIME_UNIT::Milliseconds, true);
}

std::vector<std::string> PatchingApplier::GetNeededVersionsPatch(const std::vector<std::string>& registeredVersions,
                                                                 const std::string& actualVersion) {
    std::vector<std::string> needed;
    for (const std::string& version : registeredVersions) {
        if (CompareVersionString(version, actualVersion) > 0) needed.push_back(version);
    }
    std::sort(needed.begin(), needed.end(),
              [](const std::string& a, const std::string& b) { return CompareVersionString(a, b) < 0; });
    return needed;
}

int PatchingApplier::CompareVersionString(const std::optional<std::string>& first,
                                          const std::optional<std::string>& second) {
    if (!first) return -1;
    if (!second) return 1;
    return CompareVersionArray(Split(*first), Split(*second));
}

int PatchingApplier::CompareVersionArray(const std::vector<std::string>& first,
                                         const std::vector<std::string>& second) {
    std::vector<int64_t> a, b;
    for (const std::string& part : first) a.push_back(Part(part));
    for (const std::string& part : second) b.push_back(Part(part));
    return CompareVersionList(a, b);
}

int PatchingApplier::CompareVersionList(const std::vector<int64_t>& first, const std::vector<int64_t>& second) {
    const size_t shared = std::min(first.size(), second.size());
    for (size_t i = 0; i < shared; ++i) {
        if (first[i] != second[i]) return first[i] > second[i] ? 1 : -1;
    }
    if (first.size() == second.size()) return 0;
    return first.size() > second.size() ? 1 : -1;
}

}  // namespace Orvane::Services::DevTools
