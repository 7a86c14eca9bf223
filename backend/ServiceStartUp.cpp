/*
 * Keeps a process-wide list of named start steps and runs them on request. Register and Unregister
 * edit the list, OtherSteps gives the names that the start-up chain does not place itself, and Run
 * looks a step up at the moment it is called.
 */
#include "backend/ServiceStartUp.h"

#include <algorithm>
#include <stdexcept>

namespace Orvane::Services::Backend {

// A static inside the function is built on first use, so registrations made during static
// initialisation find the list ready in whatever order they run.
std::vector<ServiceStartUp::Entry>& ServiceStartUp::Entries() {
    // Filled by registrations made when the program's libraries load, so it belongs to the process, not to a run.
    static std::vector<Entry> entries;
    return entries;
}

void ServiceStartUp::Register(const std::string& name, Step step) {
    std::vector<Entry>& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    if (found != entries.end()) {
        // Replaced in place, so the step keeps its position: registering A, B and then A again
        // leaves the order A, B.
        found->step = std::move(step);
    } else {
        entries.push_back({name, std::move(step)});
    }
}

void ServiceStartUp::Unregister(const std::string& name) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.name == name; });
}

bool ServiceStartUp::IsRegistered(const std::string& name) {
    const std::vector<Entry>& entries = Entries();
    // An entry whose function is empty does not count, which matches Run skipping it.
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name && e.step; });
}

std::string ServiceStartUp::NotRegistered(const std::string& name) {
    return "No service is registered for the start-up step " + name;
}

platform::Promise<void> ServiceStartUp::Run(const std::string& name, const ApplicationPtr& application) {
    for (const Entry& entry : Entries()) {
        if (entry.name != name || !entry.step) continue;
        // Copied: a step may register or unregister others while it runs.
        const Step step = entry.step;
        try {
            // A step that throws directly is turned into a rejection, so callers have one kind of
            // failure to handle.
            return step(application);
        } catch (...) {
            return platform::Promise<void>::Rejected(std::current_exception());
        }
    }
    return platform::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error(NotRegistered(name))));
}

std::vector<std::string> ServiceStartUp::OtherSteps() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) {
        // Left out because InitServices places these three itself; listing them would run them
        // twice.
        if (entry.name != kAchievements && entry.name != kShop && entry.name != kStartingInventory) {
            names.push_back(entry.name);
        }
    }
    return names;
}

}  // namespace Orvane::Services::Backend
