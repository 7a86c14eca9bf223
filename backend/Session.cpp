/*
 * Holds the run's one session, stores it in the data cache and tells listeners when an account
 * opens. Instance creates the session on first use and reads the stored record; a later Init takes
 * a new record, saves it and then calls the listeners. The session and the listener list are
 * separate per-run values, so listeners can be added before the session exists.
 */
#include "backend/Session.h"

#include <exception>
#include <vector>

#include "backend/OptionalText.h"
#include "core/data/DataCache.h"
#include "core/encryption/OrvaneEncryption.h"
#include "core/encryption/OrvaneEncryptionSettings.h"
#include "core/log/ZorbelLog.h"
#include "platform/device/Device.h"
#include "platform/loop/RunState.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONObject;
using Zorbel::Tools::Encryption::OrvaneEncryption;
using Zorbel::Tools::Encryption::OrvaneEncryptionSettings;

namespace {

constexpr const char* kEncrypted = "encrypted";

bool HasPassPhrase() {
    return !OrvaneEncryptionSettings::Instance().PassPhrase.empty();
}

// The stored token: an older entry's plain text, or the decrypted {"encrypted": text}.
std::optional<std::string> StoredToken(const JSONObject& json) {
    const Libs::JSON::JSONNode& token = json["token"];
    // Covers a plain text token as well as a missing one; only an object is treated as encrypted.
    if (!token.IsObject()) return OptionalText(json, "token");
    if (!HasPassPhrase()) return std::nullopt;
    try {
        return OrvaneEncryption::Decrypt(token[kEncrypted].Value());
    } catch (const std::exception&) {
        UI::Console::ZorbelLog::LogWarning("The stored session token cannot be decrypted; the account must sign in");
        // A token that cannot be decrypted reads as absent, and the rest of the session still
        // loads.
        return std::nullopt;
    }
}

std::shared_ptr<Session>& RunInstance() {
    static platform::RunState<std::shared_ptr<Session>> instance;
    return instance.Get();
}

std::vector<Session::OpenedListener>& OpenedListeners() {
    static platform::RunState<std::vector<Session::OpenedListener>> listeners;
    return listeners.Get();
}

}  // namespace

void Session::AddOpenedListener(OpenedListener listener) {
    // Looks at the slot without calling Instance, so adding a listener does not create the
    // session. If none exists yet, the listener hears of a stored id when it is read.
    const std::shared_ptr<Session>& session = RunInstance();
    if (session && session->IsOpen()) listener(*session->Id);
    OpenedListeners().push_back(std::move(listener));
}

Session& Session::Instance() {
    std::shared_ptr<Session>& session = RunInstance();
    if (!session) {
        // Stored in the slot before Init, so a listener that calls Instance during Init gets this
        // session and does not start a second one.
        session = std::make_shared<Session>();
        session->Init(DataCache::GetJSONObject(CACHE_KEY), true);
    }
    return *session;
}

void Session::Init(const JSONObjectPtr& json, bool isReload) {
    if (!json) IsAnonymous = true;
    const JSONObjectPtr object = json ? json : JSONObject::Make();
    // Kept so that only a changed id counts as an opening: reading id 7 over id 7 tells nobody,
    // but reading it after Close does.
    const std::optional<std::string> previous = Id;
    Id = OptionalText(*object, "id");
    Token = StoredToken(*object);
    Now = OptionalText(*object, "now");
    // A record without this key keeps the present value.
    if (object->Has("isAnonymous")) IsAnonymous = (*object)["isAnonymous"].AsBool();
    DeviceId = object->Has("deviceId") ? (*object)["deviceId"].Value() : platform::Device::Current().DeviceId();
    // Saved before the listeners run, so the cache already holds the new session when they are
    // called.
    if (!isReload) Save();
    if (Id && Id != previous) {
        // A copy: a listener may add another.
        const std::vector<OpenedListener> listeners = OpenedListeners();
        for (const OpenedListener& listener : listeners) {
            try {
                listener(*Id);
            } catch (const std::exception& error) {
                // One failing listener is logged and the others are still told.
                UI::Console::ZorbelLog::LogError(error);
            }
        }
    }
}

Session::JSONObjectPtr Session::ToJSON() const {
    auto json = JSONObject::Make();
    json->Add("deviceId", DeviceId);
    if (Id) json->Add("id", *Id);
    // Without a pass phrase the token is left out instead of being written as plain text.
    if (Token && HasPassPhrase()) {
        auto token = JSONObject::Make();
        token->Add(kEncrypted, OrvaneEncryption::Encrypt(*Token));
        json->Add("token", token);
    }
    if (Now) json->Add("now", *Now);
    json->Add("isAnonymous", IsAnonymous);
    return json;
}

void Session::Save() const {
    DataCache::CacheJSONObject(CACHE_KEY, ToJSON(), -1, TIME_UNIT::Hours);
}

void Session::Close() {
    // Clearing the id also makes the next sign-in count as an opening, even for the same account.
    // Listeners are not called here.
    Id.reset();
    Token.reset();
    Save();
}

}  // namespace Orvane::Services::Backend
