#pragma once
// The game as an application of the publisher's backend, as far as requests need it: its name, its slug (the
// address part of every player request) and its version number (sent with every player request). The rest of the
// record comes with the application configuration.

#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::Backend {

class Application : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    // VersionNumber is the running app's version.
    Application();

    using JSONBasedClass::Init;
    // "name" and "slug" (unset when absent); "versionNumber" when present, else the current value, else "0.0.1".
    // No object reads as an empty one.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;
    std::string GetPageIndex(const std::string& /*pageIndexKey*/ = "") const override { return Slug.value_or(""); }

    std::optional<std::string> Name;
    std::optional<std::string> Slug;
    std::string VersionNumber;
};

}  // namespace Orvane::Services::Backend
