#include "core/web/WebRequest.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/engine/MainThreadExecutor.h"
#include "core/log/ZorbelLog.h"
#include "core/web/PendingResponse.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/PercentEncoding.h"

namespace Orvane::Tools::Web {

using Engine::MainThreadExecutor;
using Libs::JSON::JSONNode;
using Services::UI::Console::LogSource;
using Services::UI::Console::ZorbelLog;

namespace {

std::exception_ptr Failure(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

// Resolves with the parsed text, or rejects with the parser's error.
void SettleParsed(platform::Promise<Libs::JSON::JSONNodePtr>& promise, const std::string& text) {
    Libs::JSON::JSONNodePtr parsed;
    try {
        parsed = JSONNode::Parse(text);
    } catch (...) {
        promise.Reject(std::current_exception());
        return;
    }
    promise.Resolve(std::move(parsed));
}

platform::HttpRequest PostOf(const std::string& url, WebForm form) {
    platform::HttpRequest request =
        form.files.empty() ? platform::HttpRequest::PostForm(url, std::move(form.fields))
                           : platform::HttpRequest::PostMultipart(url, std::move(form.fields), std::move(form.files));
    return request;
}

// Sends the post and settles the promise with its parsed reply, or rejects it with the failure's text.
platform::Routine PostAndParse(platform::HttpRequest request, platform::Promise<Libs::JSON::JSONNodePtr> promise) {
    const PendingResponse pending(std::move(request));
    platform::WaitUntil arrived = pending.Arrived();
    co_await std::move(arrived);
    const platform::HttpResponse& response = pending.Response();
    if (response.IsError()) {
        promise.Reject(Failure(response.error));
        co_return;
    }
    // Redirects are not followed, so a 3xx is not the reply of the address posted to: its body is not read either.
    if (response.status >= 300 && response.status < 400) {
        promise.Reject(Failure(platform::HttpErrors::StatusText(response.status)));
        co_return;
    }
    SettleParsed(promise, response.Text());
}

// Fetches the URL and resolves the promise with what `read` takes from the response; an empty body fails too, with no
// text of its own.
template <class T>
platform::Routine Download(std::string url, platform::Promise<T> promise, T (*read)(const platform::HttpResponse&)) {
    const PendingResponse pending(platform::HttpRequest::Get(url).WithTimeout(WebRequest::DownloadTimeoutMs));
    platform::WaitUntil arrived = pending.Arrived();
    co_await std::move(arrived);
    const platform::HttpResponse& response = pending.Response();
    if (response.IsError() || response.body.empty()) {
        promise.Reject(Failure(response.error));
        co_return;
    }
    promise.Resolve(read(response));
}

}  // namespace

// ---- Posts ----

WebForm WebRequest::BuildForm(const JSONObjectPtr& parameters, const FormFileData* file) {
    WebForm form;
    if (parameters && parameters->Count() > 0) {
        for (const auto& [name, value] : parameters->Members()) {
            form.fields.push_back({name, value ? value->Stringified() : std::string()});
        }
    } else {
        form.fields.push_back({"Fill", "Empty"});
    }
    if (file) {
        form.files.push_back(
            {"file", file->Name, file->MimeType.value_or(std::string()), file->Bytes.value_or(std::vector<uint8_t>())});
    }
    return form;
}

platform::Promise<WebRequest::JSONNodePtr> WebRequest::PostRequest(const std::string& url,
                                                                   const JSONObjectPtr& parameters, int requestTimeout,
                                                                   const FormFileData* file) {
    platform::Promise<JSONNodePtr> promise;
    MainThreadExecutor::ExecuteRoutine(PostRequestRoutine(url, BuildForm(parameters, file), promise, requestTimeout));
    return promise;
}

platform::Routine WebRequest::PostRequestRoutine(std::string url, WebForm form, platform::Promise<JSONNodePtr> promise,
                                                 int requestTimeout) {
    platform::HttpRequest request = PostOf(url, std::move(form));
    request.WithTimeout(requestTimeout);
    return PostAndParse(std::move(request), std::move(promise));
}

platform::Routine WebRequest::PostRequestRoutineEditor(std::string url, WebForm form,
                                                       platform::Promise<JSONNodePtr> promise) {
    return PostAndParse(PostOf(url, std::move(form)), std::move(promise));
}

// ---- GET ----

platform::Promise<WebRequest::JSONNodePtr> WebRequest::GetRequest(const std::string& url) {
    platform::Promise<JSONNodePtr> promise;
    platform::HttpRequest request = platform::HttpRequest::Get(url);
    request.WithTimeout(DownloadTimeoutMs);
    MainThreadExecutor::ExecuteRoutine(GetRequestRoutine(std::move(request), promise));
    return promise;
}

platform::Routine WebRequest::GetRequestRoutine(platform::HttpRequest request, platform::Promise<JSONNodePtr> promise) {
    const PendingResponse pending(std::move(request));
    platform::WaitUntil arrived = pending.Arrived();
    co_await std::move(arrived);
    const platform::HttpResponse& response = pending.Response();
    if (response.IsNetworkError()) {
        ZorbelLog::Log(response.error);
        promise.Reject(Failure(response.error));
        co_return;
    }
    SettleParsed(promise, response.Text());
}

// ---- Downloads ----

platform::Promise<std::string> WebRequest::DownloadTextFile(const std::string& url) {
    platform::Promise<std::string> promise;
    MainThreadExecutor::ExecuteRoutine(DownloadTextFileRoutine(url, promise));
    return promise;
}

platform::Promise<WebRequest::Headers> WebRequest::DownloadHeaders(const std::string& url) {
    platform::Promise<Headers> promise;
    MainThreadExecutor::ExecuteRoutine(DownloadHeadersRoutine(url, promise));
    return promise;
}

platform::Routine WebRequest::DownloadTextFileRoutine(std::string url, platform::Promise<std::string> promise) {
    return Download(
        url, std::move(promise), +[](const platform::HttpResponse& response) { return response.Text(); });
}

platform::Routine WebRequest::DownloadHeadersRoutine(std::string url, platform::Promise<Headers> promise) {
    return Download(
        url, std::move(promise), +[](const platform::HttpResponse& response) { return response.headers; });
}

platform::Promise<WebRequest::JSONObjectPtr> WebRequest::DownloadJSON(const std::string& url) {
    return DownloadTextFile(url).Then([url](const std::string& text) -> JSONObjectPtr {
        ZorbelLog::Log(LogSource::Web, "Content : " + text);
        JSONNodePtr parsed;
        try {
            parsed = JSONNode::Parse(text);
        } catch (const std::exception&) {
            throw std::runtime_error("Can't parse content at url : " + url);
        }
        return parsed->AsObject();
    });
}

// ---- Query strings ----

std::string WebRequest::EscapeQueryComponent(std::string_view text) {
    return platform::PercentEncoded(text);
}

std::string WebRequest::BuildQueryString(const std::string& url, const JSONObjectPtr& queryStrings) {
    std::string pairs;
    if (queryStrings) {
        for (const auto& [name, value] : queryStrings->Members()) {
            if (!pairs.empty()) pairs += '&';
            pairs += EscapeQueryComponent(name);
            pairs += '=';
            pairs += EscapeQueryComponent(value ? value->Value() : std::string());
        }
    }
    const size_t question = url.find('?');
    std::string separator;
    if (question == std::string::npos) {
        separator = "?";
    } else if (question + 1 < url.size()) {
        separator = "&";
    }
    // A URL that ends in a bare '?' takes the pairs right after it: a second '?' would start the first name.
    return url + separator + pairs;
}

}  // namespace Orvane::Tools::Web
