/*
 * Turns a tag and a message into a line such as "[shop]: text" and decides whether it reaches the
 * platform log. SubLog does both; for plain lines it asks CheckIfTagIsEnabled, which consults a
 * shared settings asset that is loaded on first use.
 */
#include "core/log/ZorbelLog.h"

#include <mutex>

#include "platform/log/Log.h"
#include "platform/text/Ascii.h"

namespace Orvane::Services::UI::Console {
namespace {

// Guards the lazily loaded asset: services may log from worker threads.
std::mutex& AssetMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<ConsoleTagEnablerObject>& Asset() {
    static std::shared_ptr<ConsoleTagEnablerObject> asset;
    return asset;
}

}  // namespace

void ZorbelLog::LogError(const std::exception& exception) {
    SubLog("", LogSource::Zorbel, LogType::Log, exception.what());
}

void ZorbelLog::SubLog(std::string_view customTag, LogSource source, LogType type, std::string_view message) {
    const bool isCustom = !customTag.empty();
    // Source tags are lowered, so Ads gives "[ads]", while a custom tag keeps its case.
    const std::string tag = isCustom ? std::string(customTag) : platform::AsciiLower(LogSourceName(source));
    const std::string line = fmt::format("[{}]: {}", tag, message);
    switch (type) {
        case LogType::Error:
            platform::Log::Error(line);
            break;
        case LogType::Warning:
            platform::Log::Warning(line);
            break;
        case LogType::Log:
            if (CheckIfTagIsEnabled(source, isCustom)) platform::Log::Info(line);
            break;
    }
}

bool ZorbelLog::CheckIfTagIsEnabled(LogSource tag, bool isCustomTag) {
    // Fetched before locking, because the getter takes the same non-recursive mutex and would
    // deadlock under it.
    ConsoleTagEnablerObject& asset = consoleTagEnablerObject();
    // The queries may fill a missing tag list, so they count as writes and need the lock.
    std::lock_guard lock(AssetMutex());
    return isCustomTag ? asset.AreCustomTagsEnabled() : asset.IsTagEnabled(tag);
}

ConsoleTagEnablerObject& ZorbelLog::consoleTagEnablerObject() {
    CreateTagSettingsAsset();
    std::lock_guard lock(AssetMutex());
    return *Asset();
}

void ZorbelLog::SetConsoleTagEnablerObject(std::shared_ptr<ConsoleTagEnablerObject> asset) {
    std::lock_guard lock(AssetMutex());
    // Setting nullptr makes the next use load the shipped asset again.
    Asset() = std::move(asset);
}

void ZorbelLog::CreateTagSettingsAsset() {
    std::lock_guard lock(AssetMutex());
    if (Asset()) return;
    // LoadShipped reports errors through platform::Log; a plain ZorbelLog line from there would
    // try to lock this mutex again.
    Asset() = ConsoleTagEnablerObject::LoadShipped();
    // Storing a default object also means that a failed load is not retried on every line.
    if (!Asset()) Asset() = std::make_shared<ConsoleTagEnablerObject>();
}

}  // namespace Orvane::Services::UI::Console
