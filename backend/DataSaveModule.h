#pragma once
// A named part of the player's save data that the user-data saver keeps in the data cache under its own key and
// pushes or pulls on request. Subclasses say how their state reads from and writes to JSON.

#include <cstdint>
#include <string>

#include "core/data/CachedData.h"
#include "core/json/JSONBasedClass.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::CustomUserData {

class DataSaveModule : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using TIME_UNIT = DevTools::Cache::TIME_UNIT;

    DataSaveModule(int64_t delay, TIME_UNIT timeUnit, bool keepOnLogout)
        : Delay(delay), TimeUnit(timeUnit), KeepOnLogout(keepOnLogout) {}

    // The base reads and writes nothing: these throw NotImplementedException.
    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    std::string GetPageIndex(const std::string& pageIndexKey = "") const override;
    virtual void Reset() {}
    // Work a module does once pulled data has been applied; the base has none.
    virtual platform::Promise<bool> CustomInit() { return platform::Promise<bool>::Resolved(true); }

    // Caches this module under its registered name (nothing when it is not registered).
    void Save();
    // The JSON object under the key, when there is one, replaces the state (Reset, then Init).
    void Restore(const std::string& key, bool forceReset);
    // Writes ToJSON under the key with this module's lifetime.
    void Cache(const std::string& key) const;

    // Cache lifetime in TimeUnits; -1 never expires.
    int64_t Delay;
    TIME_UNIT TimeUnit;
    bool KeepOnLogout;
};

}  // namespace Orvane::Services::CustomUserData
