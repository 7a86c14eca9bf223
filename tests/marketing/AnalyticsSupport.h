#pragma once
// Test support for the marketing services: a whole run of the platform, and a provider that stands for an outside
// analytics service and records what reached it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "marketing/AnalyticsCenter.h"
#include "marketing/AnalyticsProviderConfig.h"
#include "marketing/IAnalyticsProvider.h"
#include "tests/support/RuntimeFixture.h"

namespace marketingtest {

class RecordingProvider : public IAnalyticsProvider {
public:
    struct Event {
        std::string key;
        float value;
        AnalyticsParameters parameters;
    };

    bool ready = true;
    std::vector<Event> events;
    std::vector<std::string> transactions;  // "product currency quantity price id receipt signature"
    std::vector<std::string> properties;    // "name=value"
    int saves = 0;

    bool IsReady() const override { return ready; }
    void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters) override {
        events.push_back({key, value, parameters});
    }
    void SetUserProperty(const std::string& name, bool value) override {
        properties.push_back(name + "=" + (value ? "true" : "false"));
    }
    void SetUserProperty(const std::string& name, int32_t value) override {
        properties.push_back(name + "=" + std::to_string(value));
    }
    void SetUserProperty(const std::string& name, float value) override {
        properties.push_back(name + "=" + std::to_string(value));
    }
    void SendTransaction(const std::string& productId, const std::string& currencyCode, int32_t quantity,
                         double unitPrice, const std::string& transactionId, const std::string& receipt,
                         const std::string& signature) override {
        transactions.push_back(productId + " " + currencyCode + " " + std::to_string(quantity) + " " +
                               std::to_string(unitPrice) + " " + transactionId + " " + receipt + " " + signature);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.push_back(name + "=" + value);
    }
    void SaveUserProperties() override { ++saves; }

    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const Event& event : events) keys.push_back(event.key);
        return keys;
    }
    const Event* Find(const std::string& key) const {
        for (const Event& event : events) {
            if (event.key == key) return &event;
        }
        return nullptr;
    }
};

// A parameter as text, for comparisons: texts as they are, numbers in decimal, flags as true/false.
inline std::string Text(const AnalyticsValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::to_string(std::get<float>(value));
}

class AnalyticsTest : public platform::testing::RuntimeFixture {
protected:
    // The provider lists come from a settings asset shared by the process: each test starts from the shipped one.
    AnalyticsTest() { AnalyticsProviderConfig::SetInstance(nullptr); }
    ~AnalyticsTest() override { AnalyticsProviderConfig::SetInstance(nullptr); }

    // The game started again on the same data folder, as a new process would.
    void Restart() {
        providers.clear();
        runtime.reset();
        auto settings = DefaultSettings(folder.Path());
        settings.http = http;
        runtime = std::make_unique<platform::Runtime>(std::move(settings));
    }

    // A game-analytics provider registered with a centre that exists.
    RecordingProvider& Provider(AnalyticsCenter::PROVIDERS kind = AnalyticsCenter::PROVIDERS::GAME_ANALYTICS) {
        auto provider = std::make_shared<RecordingProvider>();
        providers.push_back(provider);
        AnalyticsCenter::RegisterProvider(kind, provider);
        return *provider;
    }
    std::vector<std::shared_ptr<RecordingProvider>> providers;
};

}  // namespace marketingtest
