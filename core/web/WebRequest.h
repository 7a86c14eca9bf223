#pragma once
// Promise-based access to the network for the rest of the system: form posts (with an optional file), GET requests
// whose reply is JSON, downloads of a page's text or headers, and query strings. The backend client posts every
// request through it, the cross-promotion builds its store links with it and the trusted clock reads a page's date.
//
// Every operation returns its promise at once; the exchange runs as a routine on the main-thread executor's object,
// started at the executor's next per-frame run, and the promise settles on the main thread. Failures reject with a
// std::runtime_error whose message is the HTTP client's fixed failure text ("Cannot resolve destination host",
// "404 Not Found", ...), which callers compare. A reply that is not JSON rejects with the parser's error, so a
// promise always settles. Every request has a time-out: a post's is its own (milliseconds), every other waits at
// most DownloadTimeoutMs.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/web/FormFileData.h"
#include "platform/async/Promise.h"
#include "platform/json/JSON.h"
#include "platform/net/HttpRequest.h"
#include "platform/routine/Routine.h"

namespace Orvane::Tools::Web {

// The fields of a form post, in order, and the file part when there is one (which makes it a multipart body).
struct WebForm {
    std::vector<platform::HttpFormField> fields;
    std::vector<platform::HttpFilePart> files;
};

class WebRequest {
public:
    using JSONNodePtr = Libs::JSON::JSONNodePtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using Headers = std::map<std::string, std::string>;

    // What every caller hands a post: 5000 ms.
    static constexpr int DefaultPostTimeout = 5000;
    // GET requests and downloads.
    static constexpr int64_t DownloadTimeoutMs = 30000;

    WebRequest() = delete;

    // Posts one text field per member of the parameters, in order (a text as itself, a number or boolean as its
    // text, an object or array as its compact JSON text), or the single field "Fill" = "Empty" when there are none;
    // the caller's object is not changed. A file adds the binary field "file" and makes the body multipart.
    // `requestTimeout` counts milliseconds (0 or less: the client's default). Resolves with the reply parsed as JSON;
    // a network failure or an HTTP error status rejects with the client's failure text, and so does a redirect (which
    // is not followed), with its status text ("302 Found").
    static platform::Promise<JSONNodePtr> PostRequest(const std::string& url, const JSONObjectPtr& parameters = nullptr,
                                                      int requestTimeout = DefaultPostTimeout,
                                                      const FormFileData* file = nullptr);
    // Resolves with any reply parsed as JSON, an HTTP error status included; only a network failure rejects (and is
    // logged first).
    static platform::Promise<JSONNodePtr> GetRequest(const std::string& url);
    // The reply's text; a failure (an HTTP error status included) or an empty body rejects.
    static platform::Promise<std::string> DownloadTextFile(const std::string& url);
    // The reply's headers by name; fails like DownloadTextFile, so a reply with an empty body rejects too.
    static platform::Promise<Headers> DownloadHeaders(const std::string& url);
    // DownloadTextFile, logged under the Web tag and parsed; text that is not JSON rejects with
    // "Can't parse content at url : " + url.
    static platform::Promise<JSONObjectPtr> DownloadJSON(const std::string& url);

    // The URL with the members of the object appended as name=value pairs, joined by '&', after '?' (or '&' when
    // the URL already has a query). Names and values are percent-encoded (RFC 3986 unreserved characters stay), so a
    // value can never add or change a parameter.
    static std::string BuildQueryString(const std::string& url, const JSONObjectPtr& queryStrings);

    // The form PostRequest sends for these parameters and file.
    static WebForm BuildForm(const JSONObjectPtr& parameters, const FormFileData* file);

    // The routines behind the operations; each settles its promise once and always ends.
    static platform::Routine GetRequestRoutine(platform::HttpRequest request, platform::Promise<JSONNodePtr> promise);
    static platform::Routine PostRequestRoutine(std::string url, WebForm form, platform::Promise<JSONNodePtr> promise,
                                                int requestTimeout = DefaultPostTimeout);
    // The same post as a plain download, without a time-out of its own (the client's default still ends it).
    static platform::Routine PostRequestRoutineEditor(std::string url, WebForm form,
                                                      platform::Promise<JSONNodePtr> promise);
    static platform::Routine DownloadTextFileRoutine(std::string url, platform::Promise<std::string> promise);
    static platform::Routine DownloadHeadersRoutine(std::string url, platform::Promise<Headers> promise);

    // Percent-encoding of a query component: RFC 3986 unreserved characters as they are, every other byte %XX.
    static std::string EscapeQueryComponent(std::string_view text);
};

}  // namespace Orvane::Tools::Web
