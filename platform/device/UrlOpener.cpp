#include "platform/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/net/HttpErrors.h"
#include "platform/net/HttpUrlPolicy.h"

extern char** environ;

namespace platform {

namespace {

UrlOpener*& CurrentSlot() {
    static UrlOpener* current = nullptr;
    return current;
}

RecordingUrlOpener& FallbackOpener() {
    static RecordingUrlOpener opener;
    return opener;
}

// Openers started and not yet reaped. The browser is not waited for; each earlier child is reaped, without blocking,
// when the next address is opened, and only our own children are touched.
std::vector<pid_t>& Started() {
    static std::vector<pid_t> started;
    return started;
}

void ReapFinished() {
    std::erase_if(Started(), [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::string UrlOpener::Open(std::string_view url) {
    std::string refusal = HttpUrlPolicy::Refusal(url);
    if (!refusal.empty()) return refusal;
    return Launch(std::string(url));
}

UrlOpener& UrlOpener::Current() {
    UrlOpener* current = CurrentSlot();
    return current ? *current : FallbackOpener();
}

void UrlOpener::SetCurrent(UrlOpener* opener) {
    CurrentSlot() = opener;
}

std::string RecordingUrlOpener::Launch(const std::string& url) {
    _opened.push_back(url);
    return {};
}

std::string DesktopUrlOpener::Launch(const std::string& url) {
    std::string program = _program;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failure != 0) return std::string(HttpErrors::Unknown) + ": " + std::strerror(failure);
    ReapFinished();
    Started().push_back(child);
    return {};
}

}  // namespace platform
