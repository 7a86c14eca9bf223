#include "backend/RequestHandler.h"

#include <charconv>
#include <exception>
#include <vector>

#include "backend/ApplicationController.h"
#include "backend/Encryption.h"
#include "backend/LanguageConverter.h"
#include "backend/MemberController.h"
#include "backend/SDK.h"
#include "backend/Session.h"
#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"
#include "core/web/WebRequest.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Language::LanguageConverter;
using Libs::JSON::JSONObject;
using Libs::JSON::JSONObjectPtr;
using Services::UI::Console::LogSource;
using Services::UI::Console::ZorbelLog;
using Tools::Web::WebRequest;

namespace {

std::optional<std::string> Lookup(const RequestHandler::RequestContext& context, const char* key) {
    auto found = context.find(key);
    if (found == context.end()) return std::nullopt;
    return found->second;
}

int TimeoutOf(const RequestHandler::RequestContext& context) {
    const std::string text = Lookup(context, "RequestTimeout").value_or(RequestHandler::kDefaultTimeout);
    int milliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
    if (error != std::errc() || end != text.data() + text.size()) {
        std::from_chars(RequestHandler::kDefaultTimeout, RequestHandler::kDefaultTimeout + 4, milliseconds);
    }
    return milliseconds;
}

// The signature comes first and throws before anything is added, so a refused signing leaves the parameters alone.
void Sign(const JSONObjectPtr& parameters) {
    const auto timestamp = static_cast<int64_t>(DataCache::GetTimeStamp());
    const std::string text = std::to_string(timestamp) + Session::Instance().Id.value_or("");
    const std::string signature = Encryption::Encrypt(text, static_cast<double>(timestamp));
    parameters->Add("signature", signature);
    parameters->Add("timestamp", timestamp);
}

// Posts the finished form and settles the caller's promise from the reply or the client's failure.
void Send(const RequestHandler::RequestContext& context, const std::string& route, const JSONObjectPtr& parameters,
          const RequestHandler::FormFilePtr& file, platform::Promise<APIResponsePtr> promise, bool isAdmin) {
    const std::string url = RequestHandler::GetURL(route, Lookup(context, "ProdServerURL"), Lookup(context, "AppSlug"));
    WebRequest::PostRequest(url, parameters, TimeoutOf(context), file.get())
        .Then([url, promise, isAdmin](const Libs::JSON::JSONNodePtr& reply) {
            RequestHandler::ResolvePromise(url, reply, promise, isAdmin);
        })
        .Catch([promise](std::exception_ptr error) mutable { promise.Reject(error); });
}

}  // namespace

platform::Promise<APIResponsePtr> RequestHandler::Post(const std::string& route, JSONObjectPtr parameters,
                                                       bool needSDKInitialized, FormFilePtr file) {
    platform::Promise<APIResponsePtr> promise;
    const bool autoCreateAccount = needSDKInitialized && route.find("public") == std::string::npos;
    Init(autoCreateAccount, false, true)
        .Then([route, parameters, file, promise](const RequestContext& context) {
            const JSONObjectPtr form = parameters ? parameters : JSONObject::Make();
            if (route.find("signed") != std::string::npos) Sign(form);
            AddParameters(form, Lookup(context, "VersionNumber"));
            Send(context, route, form, file, promise, false);
        })
        .Catch([promise](std::exception_ptr error) mutable { promise.Reject(error); });
    return promise;
}

platform::Promise<APIResponsePtr> RequestHandler::PostAsAdmin(const std::string& route, JSONObjectPtr parameters,
                                                              bool useAppSlug, bool noCredentials, FormFilePtr file,
                                                              std::optional<ENVIRONMENT> environment) {
    if (!noCredentials && !MemberController::IsSessionOpen(environment.value_or(ENVIRONMENT::PRODUCTION))) {
        MemberController::LogOut();
        ZorbelLog::Log(LogSource::Web, kNotLoggedIn);
        return platform::Promise<APIResponsePtr>::Rejected(
            std::make_exception_ptr(OrvaneError(ERROR_STATUS::NOT_LOGGED_IN, kNotLoggedIn)));
    }
    platform::Promise<APIResponsePtr> promise;
    Init(false, true, useAppSlug, environment)
        .Then([route, parameters, file, promise, environment](const RequestContext& context) {
            const JSONObjectPtr form = parameters ? parameters : JSONObject::Make();
            AddAdminParameters(form, environment);
            Send(context, route, form, file, promise, true);
        })
        .Catch([promise](std::exception_ptr error) mutable { promise.Reject(error); });
    return promise;
}

platform::Promise<RequestHandler::ResponsesByEnvironment> RequestHandler::PostAsAdminForStageProd(
    const std::string& route, JSONObjectPtr parameters, bool useAppSlug, bool noCredentials, FormFilePtr file) {
    std::vector<ENVIRONMENT> environments;
    std::vector<platform::Promise<APIResponsePtr>> posts;
    if (WorkspaceSettings::GetEnvironment() == ENVIRONMENT::LOCAL) {
        environments = {ENVIRONMENT::LOCAL};
        posts.push_back(PostAsAdmin(route, parameters, useAppSlug, noCredentials, file));
    } else {
        environments = {ENVIRONMENT::PRODUCTION, ENVIRONMENT::STAGE};
        const JSONObjectPtr stageParameters = parameters ? parameters->Clone()->AsObject() : nullptr;
        posts.push_back(PostAsAdmin(route, parameters, useAppSlug, noCredentials, file, ENVIRONMENT::PRODUCTION));
        posts.push_back(PostAsAdmin(route, stageParameters, useAppSlug, noCredentials, file, ENVIRONMENT::STAGE));
    }
    return platform::Promise<APIResponsePtr>::All(std::move(posts))
        .Then([environments](const std::vector<APIResponsePtr>& replies) {
            ResponsesByEnvironment byEnvironment;
            for (size_t i = 0; i < replies.size(); ++i) byEnvironment[environments[i]] = replies[i];
            return byEnvironment;
        });
}

platform::Promise<RequestHandler::RequestContext> RequestHandler::Init(bool autoCreateAccount, bool isAdmin,
                                                                       bool useAppSlug,
                                                                       std::optional<ENVIRONMENT> environment) {
    using Context = platform::Promise<RequestContext>;
    return SDK::Init(autoCreateAccount, isAdmin, false)
        .Then([](const LoginResponsePtr&) { return WorkspaceSettings::Get(); })
        .Then([isAdmin, useAppSlug, environment](const std::shared_ptr<WorkspaceSettings>& settings) -> Context {
            RequestContext context;
            context["ProdServerURL"] = settings->GetUrl(environment);
            context["RequestTimeout"] = std::to_string(settings->RequestTimeout);
            if (!useAppSlug) return Context::Resolved(std::move(context));
            return ApplicationController::GetSelectedApplication(isAdmin).Then(
                [context](const ApplicationController::ApplicationPtr& application) {
                    RequestContext withApplication = context;
                    if (application->Slug) withApplication["AppSlug"] = *application->Slug;
                    withApplication["VersionNumber"] = application->VersionNumber;
                    return withApplication;
                });
        });
}

std::string RequestHandler::GetURL(const std::string& route, const std::optional<std::string>& prodServerURL,
                                   const std::optional<std::string>& appSlug) {
    return prodServerURL.value_or("") + "/" + appSlug.value_or("api") + route;
}

RequestHandler::JSONObjectPtr RequestHandler::AddParameters(const JSONObjectPtr& parameters,
                                                            const std::optional<std::string>& versionNumber) {
    const Session& session = Session::Instance();
    parameters->Add("deviceId", session.DeviceId);
    parameters->Add("app_version", versionNumber.value_or(""));
    parameters->Add("language", LanguageConverter::GetFromDictionnary(false));
    parameters->Add("device", "android");
    if (session.Id) parameters->Add("id", *session.Id);
    if (session.Token) parameters->Add("token", *session.Token);
    return parameters;
}

RequestHandler::JSONObjectPtr RequestHandler::AddAdminParameters(const JSONObjectPtr& parameters,
                                                                 std::optional<ENVIRONMENT> environment) {
    const auto& member = MemberController::SESSIONS().at(environment.value_or(WorkspaceSettings::GetEnvironment()));
    parameters->Add("device", "editor");
    parameters->Add("deviceId", member->DeviceId);
    if (member->IsOpen()) {
        parameters->Add("id", *member->Id);
        parameters->Add("token", *member->Token);
    }
    return parameters;
}

void RequestHandler::ResolvePromise(const std::string& url, const JSONNodePtr& reply,
                                    platform::Promise<APIResponsePtr> promise, bool isAdmin) {
    (void)url;  // kept for callers that report where a reply came from; the pipeline logs nothing of a reply
    if (!reply || !reply->IsObject()) {
        promise.Reject(platform::MakeError(kNotAnObject));
        return;
    }
    auto response = std::make_shared<APIResponse>(reply->AsObject());
    if (response->IsSuccess()) {
        promise.Resolve(std::move(response));
        return;
    }
    if (response->Errors.empty()) {
        promise.Reject(platform::MakeError(kNoError));
        return;
    }
    const OrvaneError& first = response->Errors.front();
    if (first.Code == ERROR_STATUS::WRONG_TOKEN) {
        if (isAdmin) {
            MemberController::LogOut();
        } else {
            Session::Instance().Close();
        }
    }
    promise.Reject(std::make_exception_ptr(first));
}

}  // namespace Orvane::Services::Backend
