#pragma once
// An HTTP response on its way, for a routine to wait on: the request goes out when this is made, and Arrived holds
// the routine until the client has settled it. The client's promise always settles (failures too), so the routine
// always goes on.

#include <memory>
#include <optional>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/routine/Routine.h"

namespace Orvane::Tools::Web {

class PendingResponse {
public:
    // Without a current HTTP client the response is there at once, as the failure "No HTTP client is set".
    explicit PendingResponse(platform::HttpRequest request);

    // Await it from a named local: g++ 12 destroys the captures of a lambda inside a co_await expression twice,
    // which would release the shared state early.
    platform::WaitUntil Arrived() const;
    // Once Arrived has been awaited.
    const platform::HttpResponse& Response() const { return **_reply; }

private:
    std::shared_ptr<std::optional<platform::HttpResponse>> _reply;
};

}  // namespace Orvane::Tools::Web
