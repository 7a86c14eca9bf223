/*
 * Posts the prefix to the search route and turns the reply's array into user objects, in the order
 * received. A closed session is reported through a rejected promise, not a direct throw, so the
 * caller handles it in the same place as a bad reply.
 */
#include "backend/Friendship.h"

#include "backend/OrvaneError.h"
#include "backend/RequestHandler.h"
#include "backend/Session.h"
#include "core/log/ZorbelLog.h"

namespace Orvane::Services::Backend {

using UI::Console::LogSource;
using UI::Console::ZorbelLog;

platform::Promise<std::vector<UserPtr>> Friendship::SearchOrvaneUser(const std::string& prefix) {
    using Result = platform::Promise<std::vector<UserPtr>>;
    // Checked before the parameters are built, so nothing is posted without a session.
    if (!Session::Instance().IsOpen()) {
        return Result::Rejected(
            std::make_exception_ptr(OrvaneError(ERROR_STATUS::NOT_LOGGED_IN, RequestHandler::kNotLoggedIn)));
    }
    auto parameters = Libs::JSON::JSONObject::Make();
    parameters->Add("prefix", prefix);
    return RequestHandler::Post("/friendship/search", parameters, true).Then([](const APIResponsePtr& response) {
        // A reply without data and one without "users" both end as null here and share one error.
        // An empty array passes and gives an empty list.
        const Libs::JSON::JSONNodePtr users = response->Data ? response->Data->GetNode("users") : nullptr;
        if (!users || !users->IsArray()) throw OrvaneError(ERROR_STATUS::UNKNOWN_ERROR, kCannotParse);
        std::vector<UserPtr> found;
        for (const auto& element : users->Children()) {
            if (!element->IsObject()) {
                ZorbelLog::LogWarning(LogSource::Web, "A user of the search reply is not an object; it is left out");
                continue;
            }
            auto user = std::make_shared<User>();
            user->Init(element->AsObject());
            found.push_back(std::move(user));
        }
        return found;
    });
}

}  // namespace Orvane::Services::Backend
