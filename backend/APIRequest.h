#pragma once
// One backend request kept for a later send (the offline request pool stores these): the route, the parameters as
// they stood when it failed (the common fields the pipeline had added included) and whether a back-office re-send
// puts the application slug into the address.

#include <string>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::Backend {

class APIRequest : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    APIRequest() = default;
    APIRequest(std::string route, JSONObjectPtr parameters, bool useAppSlug)
        : Route(std::move(route)), Parameters(std::move(parameters)), UseAppSlug(useAppSlug) {}

    using JSONBasedClass::Init;
    // A missing object leaves the record as it is.
    void Init(const JSONObjectPtr& json) override;
    // "route", "parameters", "useAppSlug".
    JSONObjectPtr ToJSON() const override;

    // A back-office route: it holds "admin" or "master" (case matters).
    bool UseAdmin() const;

    std::string Route;
    JSONObjectPtr Parameters;
    bool UseAppSlug = false;
};

}  // namespace Orvane::Services::Backend
