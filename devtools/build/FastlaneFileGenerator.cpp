/*
 * Turns an application record and a team's store identity into the Fastfile and Appfile by filling
 * placeholders in two templates. Both creation methods keep one order: check the inputs, build the
 * replacement values, then touch the disk in Fill, so a refused value leaves existing files as
 * they were. Free text goes through RubyString, while ids limited to a narrow character set are
 * inserted as they are. A failed check throws std::runtime_error with a message that begins with
 * the field's name.
 */
#include "devtools/build/FastlaneFileGenerator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "core/class/TemplateFile.h"
#include "platform/log/Log.h"

namespace Orvane::Services::DevTools::FastFile {

namespace {

using Zorbel::Tools::Class::TemplateFile;
using Zorbel::Tools::Class::TemplateString;

using Test = std::function<bool(const std::string&)>;

void Check(const std::string& field, const std::string& value, const Test& test, const char* what) {
    if (!test(value)) throw std::runtime_error(field + " must be " + what + ", not '" + value + "'");
}

// Every character passes, and there is at least one.
bool AllOf(const std::string& text, bool (*allowed)(char)) {
    // The empty test is needed because std::all_of is true for an empty range, which would let a
    // blank id pass.
    return !text.empty() && std::all_of(text.begin(), text.end(), allowed);
}

// The cast matters: std::isalnum is undefined for a negative value, which a plain char holding a
// non-ASCII byte can be.
bool IsAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool IsBundleChar(char c) {
    return IsAlnum(c) || c == '.' || c == '-';
}
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsUpperOrDigit(char c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z');
}
bool IsLocalChar(char c) {
    return IsAlnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}
bool IsLabelChar(char c) {
    return IsAlnum(c) || c == '-';
}

// local@label.label[.label...]
bool IsEmail(const std::string& text) {
    // The first '@' splits the text; a second one ends up in the domain, where IsLabelChar refuses
    // it.
    const size_t at = text.find('@');
    if (at == std::string::npos || !AllOf(text.substr(0, at), IsLocalChar)) return false;
    const std::string domain = text.substr(at + 1);
    size_t labels = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = domain.find('.', start);
        if (!AllOf(domain.substr(start, dot == std::string::npos ? std::string::npos : dot - start), IsLabelChar)) {
            return false;
        }
        ++labels;
        if (dot == std::string::npos) return labels >= 2;
        start = dot + 1;
    }
}

void CheckBundleId(const std::string& field, const std::string& value) {
    Check(
        field, value, [](const std::string& text) { return AllOf(text, IsBundleChar); },
        "a bundle id of letters, digits, '.' and '-'");
}

std::string Workspace() {
    const char* workspace = std::getenv("WORKSPACE");
    // An empty variable counts as unset; otherwise the key paths built from it would start at the
    // file system root.
    if (!workspace || !*workspace) throw std::runtime_error("WORKSPACE is not set");
    return workspace;
}

void Fill(const std::filesystem::path& templateFile, const std::filesystem::path& output,
          const TemplateString::Replacements& values) {
    // Tested before the directories are created, so a missing template leaves no empty output
    // folder behind.
    if (!std::filesystem::is_regular_file(templateFile)) {
        throw std::runtime_error("missing template " + templateFile.string());
    }
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
    TemplateFile::replace(templateFile, output, values);
}

}  // namespace

std::string FastlaneFileGenerator::RubyString(const std::string& field, const std::string& value) {
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        // The cast lets UTF-8 text through: where char is signed, bytes from 0x80 up would be
        // negative and be taken for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            throw std::runtime_error(field + " holds a control character");
        }
        // '#' is escaped because Ruby evaluates #{...} inside double quotes. For example, A"#1
        // becomes A\"\#1.
        if (c == '\\' || c == '"' || c == '#') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

namespace {

struct FastFileValues {
    std::string workspace;
    std::string storeFile;
    TemplateString::Replacements values;
};

// Checks and builds in one pass, so CheckFastFile and CreateFastFile apply the same rules. The
// bundle ids go in unescaped, since IsBundleChar admits no backslash, quote or '#'. A missing
// application name becomes an empty string. Both key paths are reported as WORKSPACE because that
// is their only variable part.
FastFileValues MakeFastFileValues(const Backend::Application& app, const std::string& matchBranch) {
    CheckBundleId("APP_IDENTIFIER", app.iOSBundleID);
    CheckBundleId("ANDROID_IDENTIFIER", app.AndroidAppId);
    const std::string workspace = Workspace();
    const std::string storeFile = workspace + "/android_account_key/private_key.keystore";
    const std::string jsonKey = workspace + "/android_account_key/private_key.json";
    TemplateString::Replacements values{
        {"APP_NAME", FastlaneFileGenerator::RubyString("APP_NAME", app.Name.value_or(""))},
        {"MATCH_BRANCH", FastlaneFileGenerator::RubyString("MATCH_BRANCH", matchBranch)},
        {"APP_IDENTIFIER", app.iOSBundleID},
        {"ANDROID_IDENTIFIER", app.AndroidAppId},
        {"PROJECT_KEY", "workspace"},
        {"PROJECT_PATH", "./Builds/iOS/Engine-iPhone.xcworkspace"},
        {"ANDROID_STORE_FILE", FastlaneFileGenerator::RubyString("WORKSPACE", storeFile)},
        {"ANDROID_JSON_KEY", FastlaneFileGenerator::RubyString("WORKSPACE", jsonKey)},
        {"KEY_STORE_NAME", FastlaneFileGenerator::RubyString("KEY_STORE_NAME", app.KeyStoreName)},
    };
    return {workspace, storeFile, std::move(values)};
}

}  // namespace

void FastlaneFileGenerator::CheckFastFile(const Backend::Application& app, const std::string& matchBranch) {
    // The values are dropped; only the exceptions matter here.
    MakeFastFileValues(app, matchBranch);
}

void FastlaneFileGenerator::CreateFastFile(const Backend::Application& app, const std::string& matchBranch,
                                           const std::filesystem::path& fastFilePath,
                                           const std::filesystem::path& templateFilePath) {
    // The checks on the input all run in this call, ahead of the log lines and Fill.
    const auto [workspace, storeFile, values] = MakeFastFileValues(app, matchBranch);
    platform::Log::Info("TEST WITH WORKSPACE" + workspace + " so android should be " + storeFile);
    // The record's JSON never carries the keystore password.
    platform::Log::Info("Application is: " + app.ToJSON()->ToString());
    Fill(templateFilePath, fastFilePath, values);
}

void FastlaneFileGenerator::CheckAppFile(const std::string& appId, const std::string& appleId,
                                         const std::string& itcTeamId, const std::string& teamId) {
    CheckBundleId("APP_ID", appId);
    Check("APPLE_ID", appleId, IsEmail, "an e-mail address");
    // The length is tested apart from the characters, as AllOf alone would take a run of digits of
    // any length above zero.
    Check(
        "ITC_TEAM_ID", itcTeamId, [](const std::string& text) { return text.size() == 9 && AllOf(text, IsDigit); },
        "nine digits");
    Check(
        "TEAM_ID", teamId, [](const std::string& text) { return text.size() == 10 && AllOf(text, IsUpperOrDigit); },
        "ten upper-case letters or digits");
}

void FastlaneFileGenerator::CreateAppFile(const std::string& appId, const std::string& appleId,
                                          const std::string& itcTeamId, const std::string& teamId,
                                          const std::filesystem::path& path,
                                          const std::filesystem::path& templateFilePath) {
    CheckAppFile(appId, appleId, itcTeamId, teamId);
    // RubyString is not needed here: CheckAppFile has limited the four values to characters
    // without special meaning between double quotes.
    Fill(templateFilePath, path,
         {{"APP_ID", appId}, {"APPLE_ID", appleId}, {"ITC_TEAM_ID", itcTeamId}, {"TEAM_ID", teamId}});
}

}  // namespace Orvane::Services::DevTools::FastFile
