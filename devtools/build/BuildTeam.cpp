#include "devtools/build/BuildTeam.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "backend/ApplicationController.h"
#include "devtools/build/FastlaneFileGenerator.h"
#include "platform/content/ContentLibrary.h"
#include "platform/log/Log.h"

SKYDASH_REGISTER_STRUCT(Orvane::Services::GamingCloud::SplashScreenTeam);
SKYDASH_REGISTER_STRUCT(Orvane::Services::GamingCloud::BuildTeam);
SKYDASH_REGISTER_ASSET(Orvane::Services::GamingCloud::BuildTeamTable);

namespace Orvane::Services::GamingCloud {

using DevTools::FastFile::FastlaneFileGenerator;

namespace {

// The workspace's build team writes the files of every application the back office selects.
[[maybe_unused]] const bool s_registered = [] {
    Backend::ApplicationController::SetBuildTeamLoader(
        [](const std::string& name, const Backend::ApplicationController::ApplicationPtr& application) {
            const std::optional<BuildTeam> team = BuildTeam::FindBuildTeam(name);
            if (!team || !application) return false;
            try {
                team->CreateFastLaneFiles(*application);
            } catch (const std::exception& e) {
                platform::Log::Warningf("Build team {} could not write its files: {}", name, e.what());
                return false;
            }
            return true;
        });
    return true;
}();

}  // namespace

void SplashScreenTeam::Reflect(platform::TypeBuilder<SplashScreenTeam>& type) {
    type.Field("PortraitPath", &SplashScreenTeam::PortraitPath)
        .Field("LandscapePath", &SplashScreenTeam::LandscapePath)
        .Field("BackgroundColor", &SplashScreenTeam::BackgroundColor);
}

void BuildTeam::Reflect(platform::TypeBuilder<BuildTeam>& type) {
    type.Field("Name", &BuildTeam::Name)
        .Field("BuildCompany", &BuildTeam::BuildCompany)
        .Field("AppleId", &BuildTeam::AppleId)
        .Field("ItcTeamId", &BuildTeam::ItcTeamId)
        .Field("TeamId", &BuildTeam::TeamId)
        .Field("SplashScreen", &BuildTeam::SplashScreen);
}

void BuildTeamTable::Reflect(platform::TypeBuilder<BuildTeamTable>& type) {
    type.Field("teams", &BuildTeamTable::teams).Field("unlisted", &BuildTeamTable::unlisted);
}

BuildTeam::BuildTeam(std::string name, std::string buildCompany, std::string appleId, std::string itcTeamId,
                     std::string teamId, SplashScreenTeam splashScreen)
    : Name(std::move(name)),
      BuildCompany(std::move(buildCompany)),
      AppleId(std::move(appleId)),
      ItcTeamId(std::move(itcTeamId)),
      TeamId(std::move(teamId)),
      SplashScreen(std::move(splashScreen)) {}

BuildTeam::BuildTeam(std::string name, std::string appleId, std::string itcTeamId, std::string teamId,
                     SplashScreenTeam splashScreen)
    : BuildTeam(name, "", std::move(appleId), std::move(itcTeamId), std::move(teamId), std::move(splashScreen)) {
    for (const char c : Name) {
        if (c != ' ') BuildCompany += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
}

const std::vector<BuildTeam>& BuildTeam::orderedList() {
    // Read once: the table is fixed for the program's life.
    static const std::vector<BuildTeam> list = [] {
        std::vector<BuildTeam> teams;
        const auto table = platform::ContentLibrary::Shared()->Load<BuildTeamTable>(kTablePath);
        if (!table) return teams;
        for (const BuildTeam& team : table->teams) {
            if (std::find(table->unlisted.begin(), table->unlisted.end(), team.Name) == table->unlisted.end()) {
                teams.push_back(team);
            }
        }
        return teams;
    }();
    return list;
}

std::optional<BuildTeam> BuildTeam::FindBuildTeam(const std::string& name) {
    for (const BuildTeam& team : orderedList()) {
        if (team.Name == name) return team;
    }
    return std::nullopt;
}

std::map<std::string, std::string> BuildTeam::GetDictionary() {
    std::map<std::string, std::string> names;
    for (const BuildTeam& team : orderedList()) names.emplace(team.Name, team.Name);
    return names;
}

platform::Promise<bool> BuildTeam::LoadApplication(std::filesystem::path outputRoot) const {
    const BuildTeam team = *this;
    return Backend::ApplicationController::GetSelectedApplication(true)
        .Then([team, outputRoot](const Backend::ApplicationController::ApplicationPtr& application) {
            if (!application) throw std::runtime_error("no application is selected");
            team.CreateFastLaneFiles(*application, outputRoot);
            return true;
        })
        .Catch([name = Name](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                platform::Log::Warningf("Build team {} could not load the application: {}", name, e.what());
            }
            return false;
        });
}

void BuildTeam::CreateFastLaneFiles(const Backend::Application& application,
                                    const std::filesystem::path& outputRoot) const {
    const std::filesystem::path content = platform::ContentLibrary::Shared()->Folder().Root();
    // Both files' values are checked first, so a refusal leaves neither written.
    FastlaneFileGenerator::CheckFastFile(application, BuildCompany);
    FastlaneFileGenerator::CheckAppFile(application.iOSBundleID, AppleId, ItcTeamId, TeamId);
    for (const char* name : {kFastFileTemplate, kAppFileTemplate}) {
        if (!std::filesystem::is_regular_file(content / name)) {
            throw std::runtime_error("missing template " + (content / name).string());
        }
    }
    FastlaneFileGenerator::CreateFastFile(application, BuildCompany, outputRoot / FastFilePath,
                                          content / kFastFileTemplate);
    FastlaneFileGenerator::CreateAppFile(application.iOSBundleID, AppleId, ItcTeamId, TeamId, outputRoot / AppFilePath,
                                         content / kAppFileTemplate);
}

}  // namespace Orvane::Services::GamingCloud
