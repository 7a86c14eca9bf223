/*
 * Runs a short sequence of analytics calls at start and shows the outcome in a label.
 * Initialisation comes first, and the calls share one try block, so the first exception skips the
 * rest and leads to the red error text. Green success text means that no call threw; it does not
 * prove that anything was delivered.
 */
#include "devtools/scenes/services/AnalyticsTestScript.h"

#include <exception>

#include "marketing/AnalyticsCenter.h"
#include "platform/log/Log.h"
#include "platform/math/Color.h"
#include "platform/random/Random.h"
#include "platform/reflect/Reflect.h"

namespace Zorbel::Template::Analytics {

void AnalyticsTestScript::Reflect(platform::TypeBuilder<AnalyticsTestScript>& type) {
    type.Field("text", &AnalyticsTestScript::text);
}

void AnalyticsTestScript::OnStart() {
    try {
        AnalyticsCenter::Init();
        AnalyticsCenter::SendGamePlayEvent("test1", 20.736f);
        // A parameter keeps a record as its JSON text.
        const std::string record = R"({"category_id":"toto","product_id":"myTest"})";
        AnalyticsParameters parameters;
        parameters["hello"] = record;
        parameters["hello2"] = record;
        AnalyticsCenter::SendUAEvent("test2", 2, parameters);
        AnalyticsCenter::SendTransaction("productId", "USD", 1, 99, "transactionId", "receipt", "");
        // The provider list limits this property to COUNTLY, and the value is drawn anew on each
        // start.
        AnalyticsCenter::SetUserProperty("coins", static_cast<int32_t>(platform::Random::Range(0, 1000)),
                                         AnalyticsCenter::ProviderList{AnalyticsCenter::PROVIDERS::COUNTLY});
        // The label may be unset; the calls above have run all the same.
        if (platform::Text* label = text.Get()) {
            label->SetText("Success!");
            label->SetColor(platform::Color{0, 1, 0, 1});
        }
    } catch (const std::exception& e) {
        // Logged before the label is touched, so the error is still recorded when there is no
        // label.
        platform::Log::Error(e.what());
        if (platform::Text* label = text.Get()) {
            label->SetText(e.what());
            label->SetColor(platform::Color{1, 0, 0, 1});
        }
    }
}

}  // namespace Zorbel::Template::Analytics

SKYDASH_REGISTER_COMPONENT(Zorbel::Template::Analytics::AnalyticsTestScript);
