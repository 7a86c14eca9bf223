#include "backend/RequestsPool.h"

#include <algorithm>
#include <stdexcept>

#include "backend/MemberController.h"
#include "backend/OrvaneError.h"
#include "backend/RequestHandler.h"
#include "backend/WorkspaceSettings.h"
#include "core/data/DataCache.h"
#include "core/log/ZorbelLog.h"

namespace Orvane::Services::Backend {

using DevTools::Cache::DataCache;
using DevTools::Cache::TIME_UNIT;
using Libs::JSON::JSONArray;
using Libs::JSON::JSONObjectPtr;
using Services::UI::Console::LogSource;
using Services::UI::Console::ZorbelLog;

namespace {

// A copy of the parameters without the credentials, so that neither the store nor a re-send sees old ones.
JSONObjectPtr WithoutCredentials(const JSONObjectPtr& parameters) {
    if (!parameters) return Libs::JSON::JSONObject::Make();
    JSONObjectPtr copy = parameters->Clone()->AsObject();
    for (const char* field : RequestsPool::kCredentialFields) copy->Remove(field);
    return copy;
}

// A re-sent request the server answered with one of these is done, as if it had succeeded.
bool CountsAsDone(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const OrvaneError& e) {
        switch (e.Code) {
            case ERROR_STATUS::ALREADY_OPERATED:
            case ERROR_STATUS::UNGIVEN_X:
            case ERROR_STATUS::USER_NOT_FOUND:
            case ERROR_STATUS::WRONG_TOKEN:
            case ERROR_STATUS::NOT_LOGGED_IN:
                return true;
            default:
                return false;
        }
    } catch (...) {
        return false;
    }
}

}  // namespace

RequestsPool::RequestsPool() {
    try {
        const auto stored = DataCache::GetJSONArray(CACHE_KEY);
        if (!stored) return;
        std::vector<APIRequestPtr> requests;
        for (int i = 0; i < stored->Count(); ++i) {
            const auto element = stored->GetNode(i);
            const JSONObjectPtr object = element ? element->AsObject() : nullptr;
            if (!element || !element->IsObject() || !object || !object->Has("route")) {
                throw std::runtime_error("element " + std::to_string(i) + " is not a pooled request");
            }
            auto request = std::make_shared<APIRequest>();
            request->Init(object);
            requests.push_back(std::move(request));
        }
        _pooledRequests = std::move(requests);
    } catch (const std::exception& e) {
        ZorbelLog::LogWarning(LogSource::Web, "The pooled requests cannot be read; the pool starts empty:", e.what());
        _pooledRequests.clear();
    }
}

void RequestsPool::AddRequest(APIRequestPtr request) {
    if (!request) return;
    request->Parameters = WithoutCredentials(request->Parameters);
    _pooledRequests.push_back(std::move(request));
    Save();
}

void RequestsPool::Save() const {
    auto array = JSONArray::Make();
    for (const auto& request : _pooledRequests) {
        auto json = request->ToJSON();
        json->Set("parameters", WithoutCredentials(request->Parameters));
        array->Add(json);
    }
    DataCache::CacheJSONArray(CACHE_KEY, array, -1, TIME_UNIT::Milliseconds);
}

void RequestsPool::Remove(const APIRequestPtr& request) {
    auto found = std::find(_pooledRequests.begin(), _pooledRequests.end(), request);
    if (found == _pooledRequests.end()) return;
    _pooledRequests.erase(found);
    Save();
}

platform::Promise<bool> RequestsPool::Flush(bool isSDKInit) {
    (void)isSDKInit;  // back-office requests are re-sent the same way from the start-up and from a request
    if (_running) return *_running;
    platform::Promise<bool> flush;
    _running = flush;
    FlushNext(flush);
    return flush;
}

void RequestsPool::Finish(platform::Promise<bool> flush, std::optional<bool> result, std::exception_ptr error) {
    // Cleared first, so that whoever the settlement wakes can start a flush of its own.
    _running.reset();
    if (result) {
        flush.Resolve(*result);
    } else {
        flush.Reject(error);
    }
}

void RequestsPool::FlushNext(platform::Promise<bool> flush) {
    while (!_pooledRequests.empty() && !_pooledRequests.front()->UseAdmin()) {
        _pooledRequests.erase(_pooledRequests.begin());
        Save();
    }
    if (_pooledRequests.empty()) {
        Finish(flush, true);
        return;
    }
    const auto environment = WorkspaceSettings::GetEnvironment();
    // Without a member nothing can be re-sent; counting the client's own refusal as done would drop the pool.
    if (!MemberController::IsSessionOpen(environment)) {
        Finish(flush, false);
        return;
    }
    APIRequestPtr head = _pooledRequests.front();
    RequestHandler::PostAsAdmin(head->Route, WithoutCredentials(head->Parameters), head->UseAppSlug, false, nullptr,
                                environment)
        .Then([self = shared_from_this(), flush, head](const APIResponsePtr&) {
            self->Remove(head);
            self->FlushNext(flush);
        })
        .Catch([self = shared_from_this(), flush, head](std::exception_ptr error) {
            if (!CountsAsDone(error)) {
                self->Finish(flush, std::nullopt, error);
                return;
            }
            self->Remove(head);
            self->FlushNext(flush);
        });
}

}  // namespace Orvane::Services::Backend
