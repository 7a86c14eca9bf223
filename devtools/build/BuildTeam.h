#pragma once
// The studio's build teams: each one's store-account identity (login, team ids), the branch of the signing
// repository it builds from, and its splash screen. The table is configuration of the build, the settings asset
// "Build/BuildTeams" (content/resources), so staff teams are added there, never in code. A team writes the build
// automation files for an application.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/Application.h"
#include "platform/async/Promise.h"
#include "platform/math/Color.h"
#include "platform/reflect/Reflect.h"

namespace Orvane::Services::GamingCloud {

class SplashScreenTeam {
public:
    static constexpr const char* kFolder = "Assets/Zorbel/Sources/SplashScreens/";

    static void Reflect(platform::TypeBuilder<SplashScreenTeam>& type);

    std::string PortraitPath;
    std::string LandscapePath;
    platform::Color BackgroundColor{0, 0, 0, 1};
};

class BuildTeam {
public:
    static constexpr const char* AppFilePath = "fastlane/Appfile";
    static constexpr const char* FastFilePath = "fastlane/Fastfile";
    static constexpr const char* FastFileDir = "fastlane";
    // The templates, in the content folder.
    static constexpr const char* kFastFileTemplate = "build/fastlane/Fastfile_template";
    static constexpr const char* kAppFileTemplate = "build/fastlane/Appfile_template";
    // The table's settings asset.
    static constexpr const char* kTablePath = "Build/BuildTeams";

    static void Reflect(platform::TypeBuilder<BuildTeam>& type);

    BuildTeam() = default;
    BuildTeam(std::string name, std::string buildCompany, std::string appleId, std::string itcTeamId,
              std::string teamId, SplashScreenTeam splashScreen);
    // BuildCompany is the name lower-cased without its blanks.
    BuildTeam(std::string name, std::string appleId, std::string itcTeamId, std::string teamId,
              SplashScreenTeam splashScreen);

    // The ordered list: the publisher's team first, then the staff teams (the former company's is not listed).
    static const std::vector<BuildTeam>& orderedList();
    // The first listed team with exactly that name.
    static std::optional<BuildTeam> FindBuildTeam(const std::string& name);
    // Name -> name over the ordered list, for a choice field.
    static std::map<std::string, std::string> GetDictionary();

    // Writes this team's files for the back office's selected application; false (with the reason logged) when
    // there is none or the files cannot be written.
    platform::Promise<bool> LoadApplication(std::filesystem::path outputRoot = ".") const;
    // Writes <outputRoot>/fastlane/Fastfile and Appfile for the application. Throws std::runtime_error naming the
    // field or file that failed; nothing is written then.
    void CreateFastLaneFiles(const Backend::Application& application,
                             const std::filesystem::path& outputRoot = ".") const;

    std::string Name;
    std::string BuildCompany;
    std::string AppleId;
    std::string ItcTeamId;
    std::string TeamId;
    SplashScreenTeam SplashScreen;
};

// The table as the settings asset holds it.
class BuildTeamTable : public platform::SettingsAsset {
public:
    static void Reflect(platform::TypeBuilder<BuildTeamTable>& type);

    // The publisher's team, the former company's team, then the staff teams.
    std::vector<BuildTeam> teams;
    // Names of the teams that are not in the ordered list.
    std::vector<std::string> unlisted;
};

}  // namespace Orvane::Services::GamingCloud
