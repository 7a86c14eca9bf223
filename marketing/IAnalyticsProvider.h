#pragma once
// One outside analytics service as the analytics centre sees it: it says when it accepts calls and takes events,
// purchases and user properties. The centre hands it every call meant for its kind once it is ready; what the
// service does not take (consent, user properties) it leaves to these empty defaults.

#include <cstdint>
#include <string>
#include <variant>

#include "platform/collections/OrderedMap.h"

// A parameter value keeps its type: a flag, a 32-bit integer, a float or a text.
using AnalyticsValue = std::variant<bool, int32_t, float, std::string>;
// Parameters in the order they were built.
using AnalyticsParameters = platform::OrderedMap<std::string, AnalyticsValue>;

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    // Whether the provider accepts calls now.
    virtual bool IsReady() const = 0;
    // Not abstract, so that a provider standing in for a service in a test need not start or sell anything.
    virtual void Init() {}
    virtual void SendTransaction(const std::string& /*productId*/, const std::string& /*currencyCode*/,
                                 int32_t /*quantity*/, double /*unitPrice*/, const std::string& /*transactionId*/,
                                 const std::string& /*receipt*/, const std::string& /*signature*/) {}
    virtual void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserConsent(bool /*consent*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, int32_t /*value*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, float /*value*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, bool /*value*/) {}
    virtual void SaveUserProperties() {}
};
