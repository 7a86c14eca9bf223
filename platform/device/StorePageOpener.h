#pragma once
// Opens the store page of an app by its package id. This machine has no store, so the opener records each id it was
// handed, in order, and opens nothing.

#include <string>
#include <vector>

namespace platform {

class StorePageOpener {
public:
    // The process-wide opener.
    static StorePageOpener& Current();

    void Open(const std::string& packageId) { _opened.push_back(packageId); }
    const std::vector<std::string>& Opened() const { return _opened; }
    void Clear() { _opened.clear(); }

private:
    std::vector<std::string> _opened;
};

}  // namespace platform
