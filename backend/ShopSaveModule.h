#pragma once
// Which shop elements the player unlocked and which one is active, as one part of the save data.

#include <optional>
#include <string>
#include <vector>

#include "backend/DataSaveModule.h"

namespace Orvane::Services::CustomUserData {

class ShopSaveModule : public DataSaveModule {
public:
    ShopSaveModule();

    using DataSaveModule::Init;
    // "active_element", then every element of "unlocked_elements" as text.
    void Init(const JSONObjectPtr& json) override;
    // "active_element" only when set, "unlocked_elements" only when not empty.
    JSONObjectPtr ToJSON() const override;
    void Reset() override;

    const std::optional<std::string>& Activated() const { return activeElement; }
    bool IsActive(const std::string& id) const { return activeElement == id; }
    bool IsUnlocked(const std::string& id) const;
    void Unlock(const std::string& id);
    // Only an unlocked id becomes active.
    void Activate(const std::string& id);

    std::optional<std::string> activeElement;
    std::vector<std::string> unlockedElements;
};

}  // namespace Orvane::Services::CustomUserData
