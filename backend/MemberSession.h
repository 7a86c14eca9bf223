#pragma once
// A back-office member's session on one server environment: the device id sent with back-office requests and, while
// the member is signed in, the member id and token. Sessions live in memory only: nothing stores or reads them.

#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"
#include "core/workspace/WorkspaceEnvironment.h"

namespace Orvane::Services::Backend {

class MemberSession : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using ENVIRONMENT = Tools::WorkspaceEnvironment::ENVIRONMENT;

    static constexpr const char* CACHE_KEY = "MEMBER_SESSION";

    // A closed session whose device id is "ADMIN_" + the platform's device id.
    explicit MemberSession(ENVIRONMENT environment);

    using JSONBasedClass::Init;
    // "id" and "token" (none when absent); "deviceId" when present, else "ADMIN_" + the platform's device id. No
    // object reads as an empty one.
    void Init(const JSONObjectPtr& json) override;
    // "id", "token", "deviceId", each only when set.
    JSONObjectPtr ToJSON() const override;

    void Open(const JSONObjectPtr& json) { Init(json); }
    void Close();
    // Both the member id and the token are set.
    bool IsOpen() const { return Id.has_value() && Token.has_value(); }
    // Sessions are not kept between runs.
    void Save() const {}

    std::string DeviceId;
    std::optional<std::string> Id;
    std::optional<std::string> Token;
    ENVIRONMENT Environment;
};

}  // namespace Orvane::Services::Backend
