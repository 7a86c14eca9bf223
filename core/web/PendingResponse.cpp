/*
 * Sends a request and holds its response in a shared slot that a routine can wait on. The client's
 * callback fills the slot, and the wait condition checks whether it is filled.
 */
#include "core/web/PendingResponse.h"

#include <utility>

#include "platform/net/HttpClient.h"

namespace Orvane::Tools::Web {

PendingResponse::PendingResponse(platform::HttpRequest request)
    : _reply(std::make_shared<std::optional<platform::HttpResponse>>()) {
    if (!platform::HttpClient::HasCurrent()) {
        *_reply = platform::HttpResponse::Failure("No HTTP client is set");
        return;
    }
    platform::HttpClient::Current()
        .Send(std::move(request))
        .Then([reply = _reply](const platform::HttpResponse& response) { *reply = response; });
}

platform::WaitUntil PendingResponse::Arrived() const {
    return platform::WaitUntil([reply = _reply] { return reply->has_value(); });
}

}  // namespace Orvane::Tools::Web
