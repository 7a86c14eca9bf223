/*
 * Collects the SDK's helpers: an HTTP POST run as a routine, JSON and map conversion, random
 * strings, signatures and AES. HttpRequest starts Request, which waits for the response and then
 * reports through one of two callbacks. The remaining helpers work on their arguments alone and
 * keep no state between calls.
 */
#include "channel/bridge/tool/ToolManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "channel/bridge/PayloadText.h"
#include "channel/bridge/RecordJson.h"
#include "channel/bridge/core/CoreManager.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/json/JSON.h"
#include "platform/net/HttpClient.h"

namespace Zq {
namespace {

void Log(const std::string& text) {
    CoreManager::Instance().Log(ToolManager::kTag, text);
}

// The address as the log shows it: a query can carry ids and tokens.
std::string LoggedUrl(const std::string& url) {
    const size_t query = url.find_first_of("?#");
    return query == std::string::npos ? url : url.substr(0, query) + "?...";
}

}  // namespace

// The strings are taken by value because the routine outlives the call that started it; references
// could dangle once it is suspended.
platform::Routine ToolManager::Request(std::string url, std::string requestParams, TextCallback onSuccess,
                                       TextCallback onError) {
    // Only the size of the parameters is logged, not their content; the response below is treated
    // the same way.
    Log(fmt::format("HttpRequest url = {}     requestParams: {} bytes", LoggedUrl(url), requestParams.size()));
    if (!platform::HttpClient::HasCurrent()) {
        Log("HttpRequest NetworkError response: no HTTP client, isHttpError: False");
        if (onError) onError("no HTTP client");
        co_return;
    }
    // The address alone selects the content type; the body is sent raw in both cases and must
    // already be encoded to match.
    const std::string contentType = url.find("postLittleGameData") != std::string::npos
                                        ? "application/octet-stream"
                                        : "application/x-www-form-urlencoded";
    // Shared between the routine and the response handler, so the handler still has somewhere
    // valid to write if the routine is gone by then. The optional stays empty until the response
    // arrives.
    auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::HttpClient::Current()
        .Send(platform::HttpRequest::PostRaw(url, contentType, requestParams))
        .Then([answer](const platform::HttpResponse& response) { *answer = response; });
    // Named first: g++ 12 mishandles a lambda made inside the co_await expression itself.
    std::function<bool()> arrived = [answer] { return answer->has_value(); };
    co_await platform::WaitUntil(arrived);

    const platform::HttpResponse& response = **answer;
    const std::string body = response.Text();
    // Here no usable response came, so onError gets the error text; in the later failure case it
    // gets the body.
    if (response.IsNetworkError()) {
        Log("HttpRequest NetworkError response: " + response.error + ", isHttpError: False");
        if (onError) onError(response.error);
        co_return;
    }
    // An HTTP error is only logged here and falls through to the status check.
    if (response.IsHttpError()) Log("HttpRequest NetworkError response: " + response.error + ", isHttpError: True");
    Log(fmt::format("HttpRequest responseCode:{}   response: {} bytes", response.status, body.size()));
    // Success needs status 200 and a body. A 404 passes its body to onError, and a 200 with an
    // empty body calls onError with "".
    if (response.status == 200 && !body.empty()) {
        if (onSuccess) onSuccess(body);
    } else if (onError) {
        onError(body);
    }
}

void ToolManager::HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                              TextCallback onError) {
    StartRoutine(Request(url, requestParams, std::move(onSuccess), std::move(onError)));
}

platform::Routine ToolManager::StreamRequest(const std::string&, const std::string&, const std::string&, TextCallback,
                                             TextCallback) {
    return {};
}

void ToolManager::HttpStreamRequest(const std::string&, const std::string&, const std::string&, TextCallback,
                                    TextCallback) {}

bool ToolManager::IsJson(const std::string& jsonString) {
    return RecordJson::IsObject(jsonString);
}

std::string ToolManager::DictionaryToJson(const TextMap& dict) {
    return PayloadText::JsonObjectOfTexts(dict);
}

std::string ToolManager::GetRandomString(int length) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    if (length <= 0) return {};
    std::string out;
    out.reserve(static_cast<size_t>(length));
    // Rejection sampling keeps every character equally likely.
    while (out.size() < static_cast<size_t>(length)) {
        // Each round draws length bytes; rejected ones leave the text short, and the outer loop
        // draws again until it is full.
        for (uint8_t byte : platform::SecureRandom::Bytes(static_cast<size_t>(length))) {
            // 248 is 4 * 62, so bytes 0 to 247 hit each of the 62 characters four times. Keeping
            // 248 to 255 would favour A to H. A change of the alphabet's size needs a new limit.
            if (byte >= 248) continue;
            out += kAlphabet[byte % kAlphabet.size()];
            if (out.size() == static_cast<size_t>(length)) break;
        }
    }
    return out;
}

std::string ToolManager::GenSign(const std::string& appKey, const TextMap& dic) {
    std::vector<std::pair<std::string, std::string>> entries(dic.begin(), dic.end());
    // Sorting makes the signature independent of the map's own order. The comparison is by bytes,
    // so "B" comes before "a".
    std::sort(entries.begin(), entries.end());
    std::string text;
    for (const auto& [key, value] : entries) text += key + "=" + value + "&";
    // For a=1, b=2 and the key k the hashed text is a=1&b=2&key=k. Values go in without escaping,
    // and an empty map leaves just key=k.
    text += "key=" + appKey;
    return platform::Md5::Hex(text);
}

std::string ToolManager::Md5(const std::string& str) {
    return platform::Md5::Hex(str);
}

std::string ToolManager::Base64Encode(const std::string& plainText) {
    return platform::Base64::Encode(plainText);
}

// Uses the same writer as DictionaryToJson, so both give the same text for the same map.
std::string ToolManager::DicToString(const TextMap& dic) {
    return PayloadText::JsonObjectOfTexts(dic);
}

TextMap ToolManager::StringToDic(const std::string& text) {
    TextMap map;
    // Text that is not a JSON object gives an empty map, which the caller cannot tell from an
    // empty object.
    if (!IsJson(text)) return map;
    auto node = Orvane::Libs::JSON::JSONNode::Parse(text);
    // Values of any kind are stored as text: the number 1 becomes "1".
    for (const std::string& key : node->Keys()) map.insert_or_assign(key, (*node)[key].Stringified());
    return map;
}

std::vector<uint8_t> ToolManager::AesEncrypt(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key,
                                             const std::vector<uint8_t>& iv) {
    // The platform call takes key and iv before the data, unlike this method; all three have the
    // same type, so the compiler would not notice a swap.
    return platform::Aes::EncryptCbc(key, iv, data);
}

std::vector<uint8_t> ToolManager::AesDecrypt(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key,
                                             const std::vector<uint8_t>& iv) {
    return platform::Aes::DecryptCbc(key, iv, data);
}

std::vector<uint8_t> ToolManager::StreamRequestByte(const std::string& value, const std::string&) {
    return std::vector<uint8_t>(value.begin(), value.end());
}

std::string ToolManager::StreamResponseString(const std::string&, const std::vector<uint8_t>& data) {
    // Built from the byte range, so zero bytes inside the data do not cut the text short.
    return std::string(data.begin(), data.end());
}

}  // namespace Zq
