#pragma once
// A back-office organisation and the applications it holds, as the member's applications list gives it.

#include <memory>
#include <string>
#include <vector>

#include "backend/Application.h"
#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::Backend {

class Organization : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    using JSONBasedClass::Init;
    // No object reads as an empty one; a missing "applications" is written into the object as an empty array.
    void Init(const JSONObjectPtr& json) override;
    // "name", "slug", "icon_url", "applications".
    JSONObjectPtr ToJSON() const override;
    std::string GetPageIndex(const std::string& /*pageIndexKey*/ = "") const override { return Slug; }

    std::string Name;
    std::string Slug;
    std::string IconURL;
    std::vector<std::shared_ptr<Application>> Applications;
};

using OrganizationPtr = std::shared_ptr<Organization>;

}  // namespace Orvane::Services::Backend
