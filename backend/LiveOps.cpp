/*
 * Looks up one named value in the selected application's configuration object and hands it back in
 * the asked type. The scalar getters share one helper that turns a missing or null value into the
 * caller's default, while the object and array getters test the result of the JSON cast instead.
 * Both ways chain on GetAll, so a failed selection passes through as a rejection.
 */
#include "backend/LiveOps.h"

#include "backend/ApplicationController.h"

namespace Orvane::Services::Backend {

using Libs::JSON::JSONNode;
using Libs::JSON::JSONObject;

namespace {

// The value under the key when it is there and not JSON null.
template <class T, class Convert>
platform::Promise<T> Present(const std::string& key, T defaultValue, Convert convert) {
    // The key and the default are captured by value, because the callback may run after the
    // caller's own strings are gone.
    return LiveOps::GetAll().Then([key, defaultValue, convert](const LiveOps::JSONObjectPtr& values) -> T {
        const JSONNode& value = (*values)[key];
        // Only a missing or null value gives the default: with a default of 5, a stored 0 still
        // comes back as 0.
        if (value.IsNone() || value.IsNull()) return defaultValue;
        return convert(value);
    });
}

}  // namespace

platform::Promise<LiveOps::JSONObjectPtr> LiveOps::GetAll() {
    return ApplicationController::GetSelectedApplication(false).Then(
        [](const ApplicationController::ApplicationPtr& application) {
            // The empty object lets the callbacks dereference the pointer without a check, and
            // each look-up then ends in its default.
            return application->LiveOps ? application->LiveOps : JSONObject::Make();
        });
}

platform::Promise<int32_t> LiveOps::GetInt(const std::string& key, int32_t defaultValue) {
    return Present<int32_t>(key, defaultValue, [](const JSONNode& value) { return value.AsInt(); });
}

platform::Promise<float> LiveOps::GetFloat(const std::string& key, float defaultValue) {
    return Present<float>(key, defaultValue, [](const JSONNode& value) { return value.AsFloat(); });
}

platform::Promise<bool> LiveOps::GetBool(const std::string& key, bool defaultValue) {
    return Present<bool>(key, defaultValue, [](const JSONNode& value) { return value.AsBool(); });
}

platform::Promise<std::string> LiveOps::GetString(const std::string& key, const std::string& defaultValue) {
    return Present<std::string>(key, defaultValue, [](const JSONNode& value) { return value.Value(); });
}

platform::Promise<LiveOps::JSONObjectPtr> LiveOps::GetJsonObject(const std::string& key,
                                                                 const JSONObjectPtr& defaultValue) {
    return GetAll().Then([key, defaultValue](const JSONObjectPtr& values) {
        const JSONObjectPtr value = (*values)[key].AsObject();
        // A value of another kind casts to null and so gives the default, which may itself be
        // null.
        return value ? value : defaultValue;
    });
}

platform::Promise<LiveOps::JSONArrayPtr> LiveOps::GetJsonArray(const std::string& key,
                                                               const JSONArrayPtr& defaultValue) {
    return GetAll().Then([key, defaultValue](const JSONObjectPtr& values) {
        const JSONArrayPtr value = (*values)[key].AsArray();
        return value ? value : defaultValue;
    });
}

}  // namespace Orvane::Services::Backend
