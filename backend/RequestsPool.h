#pragma once
// The requests kept for later because the server's name could not be resolved, oldest first, and their re-sending.
// The list is stored under "POOLED_REQUESTS" in the data cache (never expiring) and written again after every
// change, so it survives restarts. What is stored carries no credential: "token", "id" and "signature" are left out,
// and the re-send adds the current member's own.
//
// A flush drops player requests unsent (nothing can re-send them here), re-sends back-office requests one at a time
// and removes each sent one by identity once it is done. Only one flush runs: a flush asked for while one runs gets
// that flush's promise, so no request is sent twice and no removal hits another request.

#include <memory>
#include <optional>
#include <vector>

#include "backend/APIRequest.h"
#include "platform/async/Promise.h"

namespace Orvane::Services::Backend {

class RequestsPool : public std::enable_shared_from_this<RequestsPool> {
public:
    using APIRequestPtr = std::shared_ptr<APIRequest>;

    static constexpr const char* CACHE_KEY = "POOLED_REQUESTS";
    // Fields never stored with a pooled request.
    static constexpr const char* kCredentialFields[] = {"token", "id", "signature"};

    // Loads the stored list; an unreadable one is logged and the pool starts empty. A pool is owned by a
    // std::shared_ptr, which a flush holds until it ends.
    RequestsPool();

    // Appends the request and saves the list.
    void AddRequest(APIRequestPtr request);
    // Resolves true once the pool is empty. Stops and resolves false, keeping that request and every one behind it,
    // when it reaches a back-office request while no member session is open. A failure other than the codes that
    // count as done rejects with that failure and keeps the request at the head.
    platform::Promise<bool> Flush(bool isSDKInit);

    const std::vector<APIRequestPtr>& Requests() const { return _pooledRequests; }

private:
    void Save() const;
    void Remove(const APIRequestPtr& request);
    void FlushNext(platform::Promise<bool> flush);
    void Finish(platform::Promise<bool> flush, std::optional<bool> result, std::exception_ptr error = nullptr);

    std::vector<APIRequestPtr> _pooledRequests;
    // The running flush, joined by any flush asked for meanwhile.
    std::optional<platform::Promise<bool>> _running;
};

}  // namespace Orvane::Services::Backend
