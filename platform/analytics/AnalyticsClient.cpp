#include "platform/analytics/AnalyticsClient.h"

#include <fstream>

#include "platform/json/JSON.h"
#include "platform/log/Log.h"
#include "platform/loop/RunState.h"

namespace platform {
namespace {

using Orvane::Libs::JSON::JSONObject;

struct ClientState {
    bool initialized = false;
    bool refusalSaid = false;
    std::vector<std::string> lines;
};

ClientState& State() {
    static RunState<ClientState> state;
    return state.Get();
}

// The folder outlives runs: the runtime sets it before its host exists and clears it when it goes.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void Write(const JSONObject& line) {
    ClientState& state = State();
    std::string text = line.ToString();
    if (!Folder().empty()) {
        std::ofstream out(Folder() / AnalyticsClient::kFileName, std::ios::app | std::ios::binary);
        out << text << '\n';
        if (!out) Log::Warningf("analytics client: cannot write {}", (Folder() / AnalyticsClient::kFileName).string());
    }
    state.lines.push_back(std::move(text));
}

bool Accepts() {
    ClientState& state = State();
    if (state.initialized) return true;
    if (!state.refusalSaid) {
        state.refusalSaid = true;
        Log::Warning("analytics client: events before the initialisation are dropped");
    }
    return false;
}

}  // namespace

void AnalyticsClient::SetFolder(const std::filesystem::path& folder) {
    Folder() = folder;
}

void AnalyticsClient::Initialize() {
    ClientState& state = State();
    if (state.initialized) return;
    state.initialized = true;
    JSONObject line;
    line.Add("kind", "init");
    Write(line);
}

bool AnalyticsClient::IsInitialized() {
    return State().initialized;
}

void AnalyticsClient::NewDesignEvent(std::string_view eventId, float value) {
    if (!Accepts()) return;
    JSONObject line;
    line.Add("kind", "design");
    line.Set("id", JSONObject::FromObject(eventId));
    line.Add("value", static_cast<double>(value));
    Write(line);
}

void AnalyticsClient::NewBusinessEvent(std::string_view currency, int64_t amount, std::string_view itemType,
                                       std::string_view itemId, std::string_view cartType, std::string_view receipt,
                                       std::string_view signature) {
    if (!Accepts()) return;
    // Every field is written, the empty ones too: the line says what the client was handed.
    JSONObject line;
    line.Set("kind", JSONObject::FromObject("business"));
    line.Set("currency", JSONObject::FromObject(currency));
    line.Set("amount", JSONObject::FromObject(amount));
    line.Set("itemType", JSONObject::FromObject(itemType));
    line.Set("itemId", JSONObject::FromObject(itemId));
    line.Set("cartType", JSONObject::FromObject(cartType));
    line.Set("receipt", JSONObject::FromObject(receipt));
    line.Set("signature", JSONObject::FromObject(signature));
    Write(line);
}

const std::vector<std::string>& AnalyticsClient::Lines() {
    return State().lines;
}

}  // namespace platform
