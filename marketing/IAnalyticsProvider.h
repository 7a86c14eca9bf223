#pragma once
// One outside analytics service as the analytics centre sees it: it says when it accepts calls and takes events and
// user properties. The centre hands it every call meant for its kind once it is ready.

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
    virtual void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters) = 0;
    // User properties reach no service unless a provider takes them.
    virtual void SetUserProperty(const std::string& /*name*/, bool /*value*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, int32_t /*value*/) {}
    virtual void SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void SaveUserProperties() {}
};
