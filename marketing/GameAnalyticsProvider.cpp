#include "marketing/GameAnalyticsProvider.h"

#include <cmath>

#include "platform/analytics/AnalyticsClient.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

void GameAnalyticsProvider::Init() {
    platform::SceneObject& holder = platform::SceneObject::Create(kObjectName);
    platform::SceneManager::Current().MakePersistent(holder);
    holder.AddComponent<platform::AnalyticsClientComponent>();
    holder.AddComponent<platform::AnalyticsSpecialEventsComponent>();
    platform::AnalyticsClient::Initialize();
}

int64_t GameAnalyticsProvider::AmountInCents(double unitPrice) {
    const double cents = unitPrice * 100;
    // A price that is not a number, or beyond any amount, gives no amount rather than an unspecified one.
    if (!std::isfinite(cents) || std::fabs(cents) >= 9.0e18) return 0;
    return std::llround(cents);
}

void GameAnalyticsProvider::SendTransaction(const std::string& productId, const std::string& currencyCode,
                                            int32_t /*quantity*/, double unitPrice,
                                            const std::string& /*transactionId*/, const std::string& receipt,
                                            const std::string& signature) {
    // The service takes one amount per purchase: a quantity above 1 is under-reported, as the game has always sent.
    platform::AnalyticsClient::NewBusinessEvent(currencyCode, AmountInCents(unitPrice), "IAP", productId, "", receipt,
                                                signature);
}

void GameAnalyticsProvider::SendEvent(const std::string& key, float value, const AnalyticsParameters& /*parameters*/) {
    platform::AnalyticsClient::NewDesignEvent(key, value);
}
