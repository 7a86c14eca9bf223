/*
 * Builds the record that identifies one rewarded action and converts it to and from JSON. A new
 * token is first written as a JSON object and then read through Init, so fresh and received tokens
 * fill their fields by the same path. The id for the current player is put together on demand from
 * the session.
 */
#include "backend/ActionToken.h"

#include <array>
#include <cstdint>

#include "backend/Session.h"
#include "core/data/DataCache.h"
#include "platform/crypto/SecureRandom.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONObject;

// The keys must match those Init reads. Each construction draws a new GUID, so two tokens for the
// same action and payload still differ.
ActionToken::ActionToken(const std::string& actionId, const JSONObjectPtr& payload) {
    auto json = JSONObject::Make();
    json->Add("data", payload);
    json->Add("action_id", actionId);
    json->Add("date", DevTools::Cache::DataCache::GetTimeStamp());
    json->Add("action_token", NewGuid());
    Init(json);
}

void ActionToken::Init(const JSONObjectPtr& json) {
    // A null object leaves the fields as they were, which for a new token means their defaults.
    if (!json) return;
    data = (*json)["data"].AsObject();
    action_id = (*json)["action_id"].Value();
    date = (*json)["date"].AsDouble();
    action_token = (*json)["action_token"].Value();
}

ActionToken::JSONObjectPtr ActionToken::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("data", data);
    json->Add("action_id", action_id);
    json->Add("date", date);
    json->Add("action_token", action_token);
    return json;
}

// Reads the session at call time, so the text changes with the logged-in user. For id "42" and
// action "daily" it is "42_dailyaction_token"; without a session id it starts with the underscore.
std::string ActionToken::user_token_id() const {
    return Session::Instance().Id.value_or("") + "_" + action_id + "action_token";
}

std::string ActionToken::NewGuid() {
    std::array<uint8_t, 16> bytes{};
    platform::SecureRandom::Fill(bytes);
    // Keeps the low four bits and forces the high digit to 4: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Forces the top two bits to 10, so the digit after the third hyphen is 8, 9, a or b: 0xFF
    // becomes 0xBF.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give groups of 8-4-4-4-12 digits: 32 digits and 4
        // hyphens.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace Orvane::Services::Backend
