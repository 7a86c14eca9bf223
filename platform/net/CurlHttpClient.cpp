/*
 * Runs HTTP requests as libcurl easy handles inside one multi handle, and settles their promises
 * from Poll. Send turns a request into a Transfer and adds it to the multi handle, or parks a
 * failure in the ready list if it cannot be started. While Poll drives libcurl, the callbacks fill
 * the Transfer's response; finished transfers are then taken out, given their final status or
 * error text, and resolved. Handlers may call back into the client, so both Poll and CancelAll
 * move work out of the shared lists before resolving anything.
 */
#include "platform/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/FormEncoder.h"
#include "platform/net/HttpErrors.h"

namespace platform {

namespace {

// If the start fails and the lambda throws, call_once leaves the flag unset, so the next client
// constructed tries again.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to start");
    });
}

// The result is a view into the caller's text, so it must not outlive that buffer. Line ends are
// cut at the back only, which is where libcurl's header lines carry them.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

// One request on its way: the easy handle and everything it points into, which must live as long as it does.
struct Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // libcurl reads the POST body straight from this buffer without copying it, so it must stay
    // unchanged from Prepare until the handle is removed.
    std::vector<uint8_t> upload;
    HttpResponse response;
    std::string reasonPhrase;
    Promise<HttpResponse> promise;

    Transfer() = default;
    // A copy would free the same handle and header list twice, and the callbacks hold this
    // object's address, so it must stay where it was made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (headers) curl_slist_free_all(headers);
        if (easy) curl_easy_cleanup(easy);
    }
};

}  // namespace

// Transfers are held by pointer because libcurl keeps the address of each one for its callbacks;
// when the vector grows or erases, only the pointers move.
struct CurlHttpClient::State {
    Settings settings;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    // Settled already (refused before sending); handed out at the next Poll.
    std::vector<std::pair<Promise<HttpResponse>, HttpResponse>> ready;
    // Set while Poll is inside libcurl and the bookkeeping after it, so a nested Poll returns at
    // once. It is cleared before handlers run.
    bool polling = false;
    bool closing = false;
};

namespace {

// May run many times for one response, each call adding a piece to the body. Returning any count
// other than the one received would make libcurl fail the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    transfer->response.body.insert(transfer->response.body.end(), data, data + bytes);
    return bytes;
}

// Receives one header line per call, including the status line and the blank line that ends the
// block; the blank one trims to nothing and is skipped for want of a colon.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
        // A new status line: an interim reply (100 Continue) is over, only the final reply's headers count.
        transfer->response.headers.clear();
        transfer->reasonPhrase.clear();
        // For "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the phrase is "Not Found".
        // "HTTP/2 200" has no second space and leaves the phrase empty.
        const size_t codeStart = line.find(' ');
        const size_t phraseStart = codeStart == std::string_view::npos ? codeStart : line.find(' ', codeStart + 1);
        if (phraseStart != std::string_view::npos) transfer->reasonPhrase = Trim(line.substr(phraseStart + 1));
        return bytes;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return bytes;
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    // A repeated name does not replace the earlier value: "a" followed by "b" is stored as "a, b".
    auto [it, inserted] = transfer->response.headers.try_emplace(std::move(name), value);
    if (!inserted) it->second += ", " + value;
    return bytes;
}

void AddHeader(curl_slist*& list, const std::string& line) {
    // On failure curl_slist_append returns null and leaves the old list intact. Keeping the result
    // apart until it is checked means the Transfer still owns the old list and frees it.
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (!grown) throw std::bad_alloc();
    list = grown;
}

std::string HeaderLine(const HttpHeader& header) {
    // libcurl reads "Name:" as "remove this header"; "Name;" is its way to send one with an empty value.
    if (header.value.empty()) return header.name + ";";
    return header.name + ": " + header.value;
}

// Fills the upload and the header list; returns false when libcurl refused an option.
bool Prepare(Transfer& transfer, HttpRequest& request, const CurlHttpClient::Settings& settings) {
    CURL* easy = transfer.easy;
    bool ok = true;
    // After the first refused option the remaining ones are skipped and Prepare returns false. The
    // value travels through C varargs without conversion, so its type must be exactly what the
    // option expects, hence 0L and the casts to long, curl_off_t and void*.
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_easy_setopt(easy, option, value) == CURLE_OK; };

    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.empty()) set(CURLOPT_CAINFO, settings.caFile.c_str());
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    set(CURLOPT_NOSIGNAL, 1L);
    // A request time-out of 0 or less means the client's default. The upper clamp matters where
    // long has 32 bits: a larger 64-bit count would not survive the cast.
    int64_t timeout = request.timeoutMs > 0 ? request.timeoutMs : settings.defaultTimeoutMs;
    timeout = std::clamp<int64_t>(timeout, 1, LONG_MAX);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeout));
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout));
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(&transfer));
    set(CURLOPT_PRIVATE, static_cast<void*>(&transfer));

    // The body kind is looked at for a POST only; a GET leaves the upload empty and passes the
    // caller's headers on.
    const bool post = request.method == HttpMethod::Post;
    std::string contentType;  // empty: keep the caller's Content-Type header, if any
    bool dropCallerContentType = false;
    if (post) {
        switch (request.bodyKind) {
            case HttpBodyKind::None:
                break;
            case HttpBodyKind::UrlEncodedForm: {
                const std::string encoded = FormEncoder::UrlEncode(request.fields);
                transfer.upload.assign(encoded.begin(), encoded.end());
                contentType = "application/x-www-form-urlencoded";
                dropCallerContentType = true;
                break;
            }
            case HttpBodyKind::MultipartForm: {
                EncodedBody encoded = FormEncoder::Multipart(request.fields, request.files);
                transfer.upload = std::move(encoded.bytes);
                contentType = std::move(encoded.contentType);
                // The generated type carries the boundary the body was built with, so a caller's
                // Content-Type must not be sent beside it.
                dropCallerContentType = true;
                break;
            }
            case HttpBodyKind::Raw:
                transfer.upload = std::move(request.body);
                // The request's own contentType field wins over a Content-Type header; the
                // octet-stream default applies only when neither is given.
                if (!request.contentType.empty()) {
                    contentType = request.contentType;
                    dropCallerContentType = true;
                } else if (!request.Header("Content-Type")) {
                    contentType = "application/octet-stream";
                }
                break;
        }
        set(CURLOPT_POST, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.upload.size()));
        // A null POSTFIELDS would make libcurl ask a read callback for the body, and data() of an
        // empty vector may be null. The array is static because libcurl keeps the pointer.
        static const char kEmpty[] = "";
        set(CURLOPT_POSTFIELDS,
            transfer.upload.empty() ? kEmpty : reinterpret_cast<const char*>(transfer.upload.data()));
    } else {
        set(CURLOPT_HTTPGET, 1L);
    }

    for (const auto& header : request.headers) {
        // libcurl writes the length itself from the POST size set above, so a caller's value could
        // only duplicate or contradict it.
        if (HeaderNameEquals(header.name, "Content-Length")) continue;
        if (dropCallerContentType && HeaderNameEquals(header.name, "Content-Type")) continue;
        AddHeader(transfer.headers, HeaderLine(header));
    }
    if (!contentType.empty()) AddHeader(transfer.headers, "Content-Type: " + contentType);
    // A POST without a type of its own is not a form: keep libcurl from labelling it as one.
    if (post && contentType.empty() && !request.Header("Content-Type")) AddHeader(transfer.headers, "Content-Type:");
    // No waiting for "100 Continue" before a larger body: servers of ours answer the whole request at once.
    if (post) AddHeader(transfer.headers, "Expect:");
    set(CURLOPT_HTTPHEADER, transfer.headers);
    return ok;
}

// Turns libcurl's result into the final response. A transport failure replaces the whole response,
// so a partly received body and its headers are dropped. A status of 400 or more keeps them and
// adds the error text; 302, say, is left without one.
void Complete(Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) {
        transfer.response = HttpResponse::Failure(std::string(CurlHttpClient::ErrorText(result)));
        return;
    }
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status <= 0) {
        transfer.response = HttpResponse::Failure(std::string(HttpErrors::NoData));
        return;
    }
    transfer.response.status = static_cast<int>(status);
    if (status >= 400)
        transfer.response.error = HttpErrors::StatusText(static_cast<int>(status), transfer.reasonPhrase);
}

}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Settings{}) {}

CurlHttpClient::CurlHttpClient(Settings settings) : _state(std::make_unique<State>()) {
    InitCurlOnce();
    _state->settings = std::move(settings);
    // A default of 0 or less is replaced here, so Prepare can rely on a positive fallback.
    if (_state->settings.defaultTimeoutMs <= 0) _state->settings.defaultTimeoutMs = DefaultTimeoutMs;
    _state->multi = curl_multi_init();
    if (!_state->multi) throw std::runtime_error("libcurl could not make a transfer set");
}

CurlHttpClient::~CurlHttpClient() {
    // Set before cancelling, so that a Send made from an abort handler resolves at once instead of
    // joining a list that is about to be destroyed.
    _state->closing = true;
    CancelAll();
    curl_multi_cleanup(_state->multi);
}

Promise<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    Promise<HttpResponse> promise;
    if (_state->closing) {
        // The client is going away: nothing will poll it again, so this one cannot wait for a frame.
        promise.Resolve(HttpResponse::Failure(std::string(HttpErrors::Aborted)));
        return promise;
    }
    std::string refusal = request.Refusal();
    if (!refusal.empty()) {
        // The stored promise and the returned one share their outcome: resolving this copy in Poll
        // reaches the caller's handlers.
        _state->ready.emplace_back(promise, HttpResponse::Failure(std::move(refusal)));
        return promise;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->promise = promise;
    transfer->easy = curl_easy_init();
    // If any step fails, the local Transfer goes out of scope and frees its handle and headers;
    // only a handle that the multi handle accepted reaches the transfers list.
    if (!transfer->easy || !Prepare(*transfer, request, _state->settings) ||
        curl_multi_add_handle(_state->multi, transfer->easy) != CURLM_OK) {
        _state->ready.emplace_back(promise, HttpResponse::Failure(std::string(HttpErrors::Unknown)));
        return promise;
    }
    _state->transfers.push_back(std::move(transfer));
    return promise;
}

void CurlHttpClient::Poll() {
    if (_state->polling) return;
    _state->polling = true;
    int running = 0;
    curl_multi_perform(_state->multi, &running);

    // Parked refusals come first and so settle before the transfers finished in this same call.
    // Moving them out lets handlers queue new ones without touching the list being walked.
    auto done = std::move(_state->ready);
    _state->ready.clear();
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_state->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;  // the message is gone once the handle is removed
        auto it = std::find_if(_state->transfers.begin(), _state->transfers.end(),
                               [easy](const auto& transfer) { return transfer->easy == easy; });
        // The handle has to leave the multi handle before the Transfer is destroyed at the end of
        // this pass, because its destructor cleans the handle up.
        curl_multi_remove_handle(_state->multi, easy);
        if (it == _state->transfers.end()) continue;
        std::unique_ptr<Transfer> transfer = std::move(*it);
        _state->transfers.erase(it);
        Complete(*transfer, result);
        done.emplace_back(transfer->promise, std::move(transfer->response));
    }
    _state->polling = false;

    // Handlers run last: they may send, poll or cancel again.
    for (auto& [promise, response] : done) promise.Resolve(std::move(response));
}

// Both lists are emptied before any handler runs, so a request sent from a handler lands in the
// fresh lists and is not cancelled by this call.
void CurlHttpClient::CancelAll() {
    auto transfers = std::move(_state->transfers);
    _state->transfers.clear();
    auto ready = std::move(_state->ready);
    _state->ready.clear();
    for (const auto& transfer : transfers) curl_multi_remove_handle(_state->multi, transfer->easy);
    // These already have an outcome, so they resolve with their own refusal text rather than as
    // aborted.
    for (auto& [promise, response] : ready) promise.Resolve(std::move(response));
    for (const auto& transfer : transfers) {
        transfer->promise.Resolve(HttpResponse::Failure(std::string(HttpErrors::Aborted)));
    }
}

size_t CurlHttpClient::InFlight() const {
    return _state->transfers.size() + _state->ready.size();
}

void CurlHttpClient::Wait(std::chrono::milliseconds limit) {
    // A parked refusal needs only the next Poll, so waiting for the network would merely delay it.
    if (_state->transfers.empty() || !_state->ready.empty()) return;
    // curl_multi_poll takes an int: a negative limit becomes 0 and a huge one is capped at
    // INT_MAX.
    const auto milliseconds = std::clamp<int64_t>(limit.count(), 0, INT_MAX);
    curl_multi_poll(_state->multi, nullptr, 0, static_cast<int>(milliseconds), nullptr);
}

// Groups many libcurl codes under a few texts; a code without a case here gets the Unknown text.
std::string_view CurlHttpClient::ErrorText(int curlCode) {
    switch (static_cast<CURLcode>(curlCode)) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpErrors::CannotResolveHost;
        case CURLE_COULDNT_CONNECT:
            return HttpErrors::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpErrors::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CLIENTCERT:
        case CURLE_USE_SSL_FAILED:
            return HttpErrors::SslFailed;
        case CURLE_GOT_NOTHING:
            return HttpErrors::NoData;
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
            return HttpErrors::ReceiveFailed;
        case CURLE_SEND_ERROR:
        case CURLE_READ_ERROR:
            return HttpErrors::SendFailed;
        case CURLE_ABORTED_BY_CALLBACK:
            return HttpErrors::Aborted;
        case CURLE_URL_MALFORMAT:
            return HttpErrors::MalformedUrl;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpErrors::UnsupportedProtocol;
        default:
            return HttpErrors::Unknown;
    }
}

}  // namespace platform
