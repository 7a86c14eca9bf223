#pragma once
// The one road from the backend client to the publisher's backend: a route and a JSON object of parameters become a
// form post to the server address + "/" + the application slug (or "api") + the route, carrying the fields every
// request carries, signed when the route holds "signed", and the reply envelope settles the caller's promise.
//
// Player posts (Post) pass the SDK's start-up gate first. Back-office posts (PostAsAdmin) carry the credentials of a
// member session and are never signed. The parameters object belongs to the post from the call on: the pipeline adds
// its fields to it in place, and the common fields replace caller keys of the same names ("deviceId", "id", "token",
// "device" and so on), because the server reads those from the pipeline only. Form fields go out in the object's
// order: the caller's keys, then "signature" and "timestamp", then the player or back-office fields.
//
// A promise resolves only with a reply whose status is 1. Everything else rejects: a start-up refusal, a network or
// HTTP failure (the HTTP client's fixed text), a reply that is not a JSON object, a failure envelope (its first
// OrvaneError, or a plain error when it lists none). Only error 601 in a failure envelope touches a session. No
// field, header or body is ever logged: they hold tokens and passwords.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "backend/APIResponse.h"
#include "backend/FormFile.h"
#include "backend/WorkspaceSettings.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"

namespace Orvane::Services::Backend {

class RequestHandler {
public:
    using ENVIRONMENT = WorkspaceSettings::ENVIRONMENT;
    using JSONNodePtr = Libs::JSON::JSONNodePtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using FormFilePtr = std::shared_ptr<const FormFile>;
    // "ProdServerURL", "RequestTimeout" (milliseconds as decimal text) and, with an application, "AppSlug" and
    // "VersionNumber".
    using RequestContext = std::map<std::string, std::string>;
    using ResponsesByEnvironment = std::map<ENVIRONMENT, APIResponsePtr>;

    static constexpr const char* kNotAnObject = "Invalid reply: not a JSON object";
    static constexpr const char* kNoError = "Request failed without an error";
    static constexpr const char* kNotLoggedIn = "You are not logged in.";
    static constexpr const char* kDefaultTimeout = "5000";

    RequestHandler() = delete;

    // A player post. The start-up wants an account when needSDKInitialized is set and the route does not hold
    // "public". Null parameters post an empty object.
    static platform::Promise<APIResponsePtr> Post(const std::string& route, JSONObjectPtr parameters = nullptr,
                                                  bool needSDKInitialized = true, FormFilePtr file = nullptr);
    // A back-office post for the environment (the build's own when none is given). Without an open member session,
    // and unless noCredentials, it logs the member out and rejects with OrvaneError 607 "You are not logged in."
    // without sending anything.
    static platform::Promise<APIResponsePtr> PostAsAdmin(const std::string& route, JSONObjectPtr parameters = nullptr,
                                                         bool useAppSlug = true, bool noCredentials = false,
                                                         FormFilePtr file = nullptr,
                                                         std::optional<ENVIRONMENT> environment = std::nullopt);
    // The same back-office post to PRODUCTION and STAGE at once (to LOCAL alone in a LOCAL build), each with its own
    // copy of the parameters so that one environment's credentials never reach the other's server. Resolves when
    // every post resolved; the first rejection rejects the whole call.
    static platform::Promise<ResponsesByEnvironment> PostAsAdminForStageProd(const std::string& route,
                                                                             JSONObjectPtr parameters = nullptr,
                                                                             bool useAppSlug = true,
                                                                             bool noCredentials = false,
                                                                             FormFilePtr file = nullptr);

    // The start-up gate, the workspace settings and, with useAppSlug, the selected application.
    static platform::Promise<RequestContext> Init(bool autoCreateAccount, bool isAdmin, bool useAppSlug,
                                                  std::optional<ENVIRONMENT> environment = std::nullopt);
    // prodServerURL + "/" + (appSlug, or "api" without one) + route.
    static std::string GetURL(const std::string& route, const std::optional<std::string>& prodServerURL,
                              const std::optional<std::string>& appSlug);
    // The player fields: "deviceId", "app_version", "language", "device" = "android", and "id" and "token" when the
    // session has them. Returns the same object.
    static JSONObjectPtr AddParameters(const JSONObjectPtr& parameters,
                                       const std::optional<std::string>& versionNumber);
    // The back-office fields: "device" = "editor", "deviceId" of the environment's member session and, when it is
    // open, its "id" and "token". Returns the same object.
    static JSONObjectPtr AddAdminParameters(const JSONObjectPtr& parameters,
                                            std::optional<ENVIRONMENT> environment = std::nullopt);
    // Settles the promise from the parsed reply.
    static void ResolvePromise(const std::string& url, const JSONNodePtr& reply,
                               platform::Promise<APIResponsePtr> promise, bool isAdmin);
};

}  // namespace Orvane::Services::Backend
