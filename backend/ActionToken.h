#pragma once
// The one-time token of a rewarded action (a daily reward, an achievement's prize): what was done, its payload, when,
// and a random version-4 GUID drawn from the cryptographic source, so that the token cannot be guessed.

#include <string>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::Backend {

class ActionToken : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    ActionToken() = default;
    // A new token, dated by the data cache's clock.
    ActionToken(const std::string& actionId, const JSONObjectPtr& data);
    explicit ActionToken(const JSONObjectPtr& json) { Init(json); }

    using JSONBasedClass::Init;
    void Init(const JSONObjectPtr& json) override;
    // "data", "action_id", "date", "action_token".
    JSONObjectPtr ToJSON() const override;

    // The session's user id + "_" + action_id + "action_token": the literal text, as the server has it.
    std::string user_token_id() const;

    // 36 characters, hyphenated, version 4.
    static std::string NewGuid();

    std::string action_id;
    JSONObjectPtr data;
    // Milliseconds since 1970-01-01 UTC, a whole number.
    double date = 0;
    std::string action_token;
};

}  // namespace Orvane::Services::Backend
