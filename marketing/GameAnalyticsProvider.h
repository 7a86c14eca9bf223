#pragma once
// The provider that feeds the game-analytics service's client: events become design events (the parameters are
// not passed on) and purchases business events in cents. User properties and consent reach no service.

#include "marketing/IAnalyticsProvider.h"

class GameAnalyticsProvider : public IAnalyticsProvider {
public:
    static constexpr const char* kObjectName = "GameAnalytics";

    // The client takes calls at any time.
    bool IsReady() const override { return true; }
    // The persistent "GameAnalytics" object with the client's two components, then the client's initialisation.
    void Init() override;
    void SendTransaction(const std::string& productId, const std::string& currencyCode, int32_t quantity,
                         double unitPrice, const std::string& transactionId, const std::string& receipt,
                         const std::string& signature) override;
    void SendEvent(const std::string& key, float value, const AnalyticsParameters& parameters) override;

    // The unit price in cents, rounded to the nearest cent: truncating would turn 0.29 into 28.
    static int64_t AmountInCents(double unitPrice);
};
