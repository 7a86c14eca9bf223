/*
 * Counts in the key-value store at the request of named events. The component keeps no copy of the
 * number: each increment of the default value reads the store, adds and writes back, so a
 * different key means a different counter. Both increments finish by refreshing the texts.
 */
#include "devtools/scenes/services/TestSharedData.h"

#include "platform/log/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/KeyValueStore.h"

namespace Orvane::Services::GameTools {

TestSharedData::TestSharedData() {
    // The scene's buttons add one.
    OnEventMethod("IncrementDefaultValue", [this] { IncrementDefaultValue(1); });
    OnEventMethod("IncrementSharedValue", [this] { IncrementSharedValue(1); });
}

void TestSharedData::Reflect(platform::TypeBuilder<TestSharedData>& type) {
    type.Field("defaultText", &TestSharedData::defaultText)
        .Field("sharedText", &TestSharedData::sharedText)
        .Field("waitingAuthText", &TestSharedData::waitingAuthText)
        .Field("key", &TestSharedData::key)
        .Method("GetDefaultValue", &TestSharedData::GetDefaultValue)
        .Method("UpdateTexts", &TestSharedData::UpdateTexts);
}

int64_t TestSharedData::GetDefaultValue() const {
    // A key never written reads as 0, so the first increment by 1 stores 1.
    return platform::KeyValueStore::Current().GetInt(key, 0);
}

void TestSharedData::SetDefaultValue(int64_t i) {
    platform::KeyValueStore::Current().SetInt(key, i);
}

void TestSharedData::IncrementDefaultValue(int64_t i) {
    if (i == 0) return;
    SetDefaultValue(GetDefaultValue() + i);
    UpdateTexts();
}

void TestSharedData::IncrementSharedValue(int64_t i) {
    // Logged ahead of the zero check, so a call with 0 still leaves a trace although it does
    // nothing more.
    platform::Log::Info("SharedData: " + std::to_string(i));
    if (i == 0) return;
    platform::Log::Info("SharedData: Fetched " + std::to_string(GetSharedValue()));
    UpdateTexts();
}

void TestSharedData::UpdateTexts() {
    // Either text may be missing from the scene; the other is still written.
    if (platform::Text* text = defaultText.Get()) text->SetText(kNotEnabled);
    if (platform::Text* text = sharedText.Get()) text->SetText(kNotEnabled);
}

}  // namespace Orvane::Services::GameTools

SKYDASH_REGISTER_COMPONENT(Orvane::Services::GameTools::TestSharedData);
