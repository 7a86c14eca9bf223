#pragma once
// The player's identity on the backend: the device id, the account's user id and token, the server time of the last
// login and whether the account is anonymous. One per run, kept in the data cache under "UserSession" with no expiry
// and read back at the next start; the request pipeline reads it for the common fields and the signatures. The
// token goes out only as the "token" field. At rest it is encrypted with the string encryption's pass phrase
// ({"encrypted": text} in place of the text); without a pass phrase it is kept for the run only and never written.
// An older entry holding the plain token still reads.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Services::Backend {

class Session : public Libs::JSON::JSONBasedClass {
public:
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;

    static constexpr const char* CACHE_KEY = "UserSession";

    // Made on first use in a run from the stored object, without saving it again.
    static Session& Instance();

    // Told the player's id each time a session opens in this run: a login or an account creation that gives an id,
    // or a stored session read back with one. One added while a session is open is told at once. Per run.
    using OpenedListener = std::function<void(const std::string& userId)>;
    static void AddOpenedListener(OpenedListener listener);

    using JSONBasedClass::Init;
    // Reads the record and saves it (after a login or an account creation).
    void Init(const JSONObjectPtr& json) override { Init(json, false); }
    // Saves only when this is not a reload. No object reads as an empty one that is anonymous; without a
    // "deviceId" the platform's stable device id is used.
    void Init(const JSONObjectPtr& json, bool isReload);
    // "deviceId", "id", "token" (encrypted, or left out), "now", "isAnonymous"; absent members are left out.
    JSONObjectPtr ToJSON() const override;

    void Save() const;
    // Forgets the account (user id and token) and saves; the device id stays.
    void Close();
    bool IsOpen() const { return Id.has_value(); }

    std::string DeviceId;
    std::optional<std::string> Id;
    std::optional<std::string> Token;
    std::optional<std::string> Now;
    bool IsAnonymous = true;
};

}  // namespace Orvane::Services::Backend
