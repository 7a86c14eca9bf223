/*
 * Reads the application's record from JSON, writes it back in a stored form and a back-office
 * form, and computes the Android version code. Init can run again on a filled record: some members
 * keep their current value when the new object lacks them, while others are cleared or rebuilt.
 * Both written forms come from Write and differ only in the keystore password. The version code is
 * worked out from VersionNumber and BuildNumber on each call, and impossible values throw.
 */
#include "backend/Application.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <vector>

#include "backend/OptionalText.h"
#include "platform/device/Device.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONObject;

namespace {

// The member's text when present, else the current value when it is set, else the fallback.
std::string TextOr(const JSONObject& json, const char* key, const std::string& current, const std::string& fallback) {
    if (auto text = OptionalText(json, key)) return *text;
    // An empty current value counts as unset, so the fallback applies only until a first value has
    // been stored.
    return current.empty() ? fallback : current;
}

// Keeps empty parts, so the result has one part more than there are separators: "1..2" gives "1",
// "" and "2", and an empty text gives one empty part. GetAndroidVersionCode depends on this when
// it counts the parts.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// from_chars stops at the first character that is not a digit, so comparing stop with end is what
// rejects "3b". A number too large for 64 bits sets the error code. A leading minus is accepted
// here, and the caller's range checks refuse the negative value.
int64_t ParseDecimal(const std::string& part, const std::string& version) {
    int64_t value = 0;
    const char* end = part.data() + part.size();
    auto [stop, error] = std::from_chars(part.data(), end, value);
    if (part.empty() || error != std::errc() || stop != end) {
        throw std::runtime_error("The version number '" + version + "' has a part that is not a decimal number: '" +
                                 part + "'");
    }
    return value;
}

// Each of these parts has two decimal digits in the code. Without the limit, 1.0.100 would give
// 1010000, the same code as 1.1.0.
void CheckBelowHundred(int64_t value, const char* what, const std::string& version) {
    if (value < 0 || value > 99) {
        throw std::runtime_error(std::string("The ") + what + " of version " + version + " must lie in 0-99 for an " +
                                 "Android version code, not " + std::to_string(value));
    }
}

}  // namespace

Application::Application() {
    // Without a current device the version stays empty, and Init then falls back to "0.0.1" unless
    // the object brings one.
    if (platform::Device::HasCurrent()) VersionNumber = platform::Device::Current().AppVersion();
}

void Application::Init(const JSONObjectPtr& json) {
    // A null object goes through the same steps as an empty one, so it still unsets the names and
    // slugs and empties LiveOps and ModulesConfig.
    const JSONObjectPtr given = json ? json : JSONObject::Make();
    const JSONObject& object = *given;
    Name = OptionalText(object, "name");
    Slug = OptionalText(object, "slug");
    IconURL = OptionalText(object, "icon_url");
    const JSONObjectPtr organization = object["organization"].AsObject();
    // Two shapes are accepted: a nested organization object, and the flat "orgSlug" that Write
    // produces. The nested slug wins when both are present.
    if (organization && organization->Has("slug")) {
        OrgSlug = OptionalText(*organization, "slug");
    } else {
        OrgSlug = OptionalText(object, "orgSlug");
    }
    // Needs Slug and OrgSlug, so it comes after both are read. With "studio" and "quest" it is
    // "com.studio.quest". It serves only where neither the object nor the record has an
    // identifier.
    const std::string storeId = "com." + OrgSlug.value_or("") + "." + Slug.value_or("");
    iOSAppId = TextOr(object, "iosAppId", iOSAppId, "");
    AndroidAppId = TextOr(object, "androidAppId", AndroidAppId, storeId);
    iOSBundleID = TextOr(object, "iOSBundleID", iOSBundleID, storeId);
    VersionNumber = TextOr(object, "versionNumber", VersionNumber, "0.0.1");
    if (object.Has("buildNumber")) BuildNumber = object["buildNumber"].AsInt();
    KeyStoreName = TextOr(object, "keystoreName", KeyStoreName, "");
    KeyStorePass = TextOr(object, "keystorePass", KeyStorePass, "");
    LiveOps = object["liveOps"].AsObject();
    // After Init, LiveOps is never null, so its readers can look up values without a check.
    if (!LiveOps) LiveOps = JSONObject::Make();
    const JSONObjectPtr modules = object["modules"].AsObject();
    if (modules) {
        if (auto dailyReward = (*modules)[kDailyRewardModule].AsObject()) DailyReward = dailyReward;
    }
    // Rebuilt from scratch, so modules missing from the new object disappear here, whereas
    // DailyReward above keeps its earlier value.
    ModulesConfig.clear();
    if (modules) {
        for (const auto& [name, module] : modules->Members()) {
            // Members that are not objects are skipped. Write calls Clone on each entry unchecked,
            // so a null must not get into this map.
            if (auto config = module->AsObject()) ModulesConfig[name] = config;
        }
    }
}

Application::JSONObjectPtr Application::ToJSON() const {
    return Write(false);
}

Application::JSONObjectPtr Application::ToBackOfficeJSON() const {
    return Write(true);
}

// Unset optional members are left out rather than written empty, so they read back as unset.
// Modules, live-ops values and the daily reward are cloned, so a caller that changes the returned
// document does not change this record.
Application::JSONObjectPtr Application::Write(bool withKeystorePassword) const {
    auto json = JSONObject::Make();
    if (Name) json->Add("name", *Name);
    if (Slug) json->Add("slug", *Slug);
    if (OrgSlug) json->Add("orgSlug", *OrgSlug);
    json->Add("iosAppId", iOSAppId);
    json->Add("androidAppId", AndroidAppId);
    json->Add("versionNumber", VersionNumber);
    json->Add("buildNumber", BuildNumber);
    if (IconURL) json->Add("icon_url", *IconURL);
    json->Add("keystoreName", KeyStoreName);
    if (withKeystorePassword) json->Add("keystorePass", KeyStorePass);
    auto modules = JSONObject::Make();
    for (const auto& [name, module] : ModulesConfig) modules->Add(name, module->Clone());
    json->Add("modules", modules);
    // LiveOps is null on a record that never went through Init, and an empty object is written
    // then. The cast gives both sides of the conditional one type.
    json->Add("liveOps", LiveOps ? LiveOps->Clone() : Libs::JSON::JSONNodePtr(JSONObject::Make()));
    if (DailyReward) json->Add(kDailyRewardModule, DailyReward->Clone());
    return json;
}

// Version "1.2.3" with build 4 gives 1000000 + 20000 + 300 + 4 = 1020304. All checks run before
// the final cast, so a value that does not fit throws instead of being cut short.
int32_t Application::GetAndroidVersionCode() const {
    const std::vector<std::string> parts = Split(VersionNumber, '.');
    if (parts.size() != 3) throw std::runtime_error(kBadVersion);
    const int64_t major = ParseDecimal(parts[0], VersionNumber);
    const int64_t minor = ParseDecimal(parts[1], VersionNumber);
    const int64_t patch = ParseDecimal(parts[2], VersionNumber);
    CheckBelowHundred(minor, "minor number", VersionNumber);
    CheckBelowHundred(patch, "patch number", VersionNumber);
    CheckBelowHundred(BuildNumber, "build number", VersionNumber);
    // Keeps the sum below within 64 bits: a major under this limit times 1000000, plus at most
    // 999999 from the other parts, cannot overflow. The test on major must stay ahead of the
    // multiplication in the condition. The highest accepted version is "2147.48.36" with build 47,
    // which gives exactly 2147483647.
    constexpr int64_t kMajorLimit = std::numeric_limits<int64_t>::max() / 1000000 - 1;
    const bool fits =
        major >= 0 && major < kMajorLimit &&
        major * 1000000 + minor * 10000 + patch * 100 + BuildNumber <= std::numeric_limits<int32_t>::max();
    if (!fits) {
        throw std::runtime_error("The version " + VersionNumber + " with build " + std::to_string(BuildNumber) +
                                 " gives an Android version code outside 0-2147483647");
    }
    return static_cast<int32_t>(major * 1000000 + minor * 10000 + patch * 100 + BuildNumber);
}

}  // namespace Orvane::Services::Backend
