#pragma once
// The channel SDK's tools: vibration, the channel layer's toasts, the back key, quitting, an HTTP POST routine, a
// JSON test, and the text, signing and cipher utilities of the SDK's utility library (static: they need no
// channel).
//
// The HTTP routine posts through the platform's HTTP client, so every address outside the machine is HTTPS with
// the peer verified (plain http only to loopback) and answers arrive during the frame. Its log lines name the
// address without its query, the status and the sizes; bodies are never logged, since requests carry device ids
// and signed records and replies can carry tokens.

#include <cstdint>
#include <string>
#include <vector>

#include "channel/bridge/SceneSingleton.h"
#include "channel/bridge/TextMap.h"
#include "channel/bridge/core/CoreTypes.h"
#include "channel/bridge/tool/ToolAndroid.h"
#include "channel/bridge/tool/ToolBase.h"
#include "platform/routine/Routine.h"

namespace Zq {

class ToolManager : public SceneSingleton<ToolManager, ToolBase> {
public:
    static constexpr const char* kTag = "HttpRequest";

    void ShockPhone() { Api().ShockPhone(); }
    void ShockPhoneTime(int64_t millseconds) { Api().ShockPhoneTime(millseconds); }
    void ApplicationExit() { Api().ApplicationExit(); }
    void SetKeyEnable() { Api().SetKeyEnable(); }
    void ShowToast(const std::string& str) { Api().ShowToast(str); }
    std::string HexUnicodeToStr(const std::string& json) { return Api().HexUnicodeToStr(json); }

    // POSTs requestParams as the body ("application/octet-stream" when the address contains "postLittleGameData",
    // else "application/x-www-form-urlencoded"). Exactly one callback runs: onSuccess with the body of a 200 answer
    // that has one; onError with the failure text of a network failure, or with the body of any other answer.
    platform::Routine Request(std::string url, std::string requestParams, TextCallback onSuccess, TextCallback onError);
    // Runs Request as a routine of the manager.
    void HttpRequest(const std::string& url, const std::string& requestParams, TextCallback onSuccess,
                     TextCallback onError);
    // Stream requests have no Android implementation: no routine, nothing sent.
    platform::Routine StreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                    TextCallback onSuccess, TextCallback onError);
    void HttpStreamRequest(const std::string& url, const std::string& requestParams, const std::string& tag,
                           TextCallback onSuccess, TextCallback onError);

    // Whether the text is a JSON object; false for anything else, the empty text included.
    static bool IsJson(const std::string& jsonString);
    static std::string DictionaryToJson(const TextMap& dict);
    // Letters and digits from the cryptographic generator.
    static std::string GetRandomString(int length);
    // MD5 (hex) of the entries sorted by key as "k=v" joined by "&", then "&key=" and the key.
    static std::string GenSign(const std::string& appKey, const TextMap& dic);
    static std::string Md5(const std::string& str);
    static std::string Base64Encode(const std::string& plainText);
    // A map as its JSON object text, and back (an empty map for a text that is not one).
    static std::string DicToString(const TextMap& dic);
    static TextMap StringToDic(const std::string& text);
    // AES-CBC with PKCS7 padding; throws platform::CryptoError for a bad key, IV or cipher text.
    static std::vector<uint8_t> AesEncrypt(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key,
                                           const std::vector<uint8_t>& iv);
    static std::vector<uint8_t> AesDecrypt(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key,
                                           const std::vector<uint8_t>& iv);
    // The UTF-8 bytes of a stream request's value, and the text of a stream response.
    static std::vector<uint8_t> StreamRequestByte(const std::string& value, const std::string& tag);
    static std::string StreamResponseString(const std::string& tag, const std::vector<uint8_t>& data);

protected:
    void init() override {
        if (!mInterface) mInterface = std::make_unique<ToolAndroid>();
    }
};

}  // namespace Zq
