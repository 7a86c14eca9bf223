#pragma once
// The game as an application of the publisher's backend: its names and identifiers, its version (sent with every
// player request, with the slug as the address part), the keystore data of build files, its live-ops values and the
// configuration object of each meta-game module ("chests", "shop", "achievements", "daily_reward").
//
// The keystore password is a secret: it is kept in memory only. ToJSON, which the data cache and the read-only file
// save are given, leaves it out, so it is never stored; only the back office's own form carries it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::Backend {

class Application : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr const char* kBadVersion = "Your Version Number should be M.m.b (3 digits).";
    static constexpr const char* kDailyRewardModule = "daily_reward";

    // VersionNumber is the running app's version.
    Application();

    using JSONBasedClass::Init;
    // No object reads as an empty one. "name", "slug", "icon_url": the text, unset when absent; "organization" ->
    // "slug", else "orgSlug"; "iosAppId", "androidAppId", "iOSBundleID", "versionNumber", "buildNumber": the member
    // when present, else the current value, else "", "com." + OrgSlug + "." + Slug (twice) and "0.0.1";
    // "keystoreName" and "keystorePass": the text, else the current value (a partial update keeps the keystore, which
    // the back office would otherwise be sent blank); "liveOps": the object, else an empty one; "modules":
    // every member object by name, and its "daily_reward" as DailyReward (unchanged when absent).
    void Init(const JSONObjectPtr& json) override;
    // "name", "slug", "orgSlug", "iosAppId", "androidAppId", "versionNumber", "buildNumber", "icon_url",
    // "keystoreName", "modules", "liveOps", "daily_reward"; no "iOSBundleID" and never the keystore password.
    JSONObjectPtr ToJSON() const override;
    // ToJSON with "keystorePass" after "keystoreName": the form the back office is sent, never stored.
    JSONObjectPtr ToBackOfficeJSON() const;
    std::string GetPageIndex(const std::string& /*pageIndexKey*/ = "") const override { return Slug.value_or(""); }

    // major x 1000000 + minor x 10000 + patch x 100 + BuildNumber, computed in 64 bits. Throws std::runtime_error
    // with kBadVersion unless VersionNumber is three dot-separated decimal numbers, and with a message naming the
    // part when minor, patch or the build number lies outside 0-99 (the next part would carry into it) or the code
    // falls outside 0 .. 2^31-1, the range of an Android version code.
    int32_t GetAndroidVersionCode() const;

    std::optional<std::string> Name;
    std::optional<std::string> Slug;
    std::optional<std::string> IconURL;
    std::optional<std::string> OrgSlug;
    std::string iOSAppId;
    std::string AndroidAppId;
    std::string iOSBundleID;
    std::string VersionNumber;
    int32_t BuildNumber = 0;
    std::string KeyStoreName;
    std::string KeyStorePass;
    JSONObjectPtr LiveOps;
    // The "daily_reward" module object as it was read; the daily rewards build their typed configuration from it.
    JSONObjectPtr DailyReward;
    std::map<std::string, JSONObjectPtr> ModulesConfig;

private:
    JSONObjectPtr Write(bool withKeystorePassword) const;
};

}  // namespace Orvane::Services::Backend
