#pragma once
// The test component of stored values: an integer under `key` in the key-value store, read, written and
// incremented; the shared-data feature is not built in, so its side answers 0 and says so in both texts.

#include <cstdint>
#include <string>

#include "core/extensions/EventMethodTarget.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Orvane::Services::GameTools {

class TestSharedData : public platform::Behaviour, public Zorbel::Tools::Extensions::EventMethodTarget {
public:
    static constexpr const char* kNotEnabled = "ZK_SHARED_DATA not enabled";

    TestSharedData();

    static void Reflect(platform::TypeBuilder<TestSharedData>& type);

    int64_t GetDefaultValue() const;
    void SetDefaultValue(int64_t i);
    int64_t GetSharedValue() const { return 0; }
    void SetSharedValue(int64_t) {}
    // 0 changes nothing, texts included.
    void IncrementDefaultValue(int64_t i);
    void IncrementSharedValue(int64_t i);
    void UpdateTexts();

    platform::Ref<platform::Text> defaultText;
    platform::Ref<platform::Text> sharedText;
    platform::Ref<platform::Text> waitingAuthText;
    std::string key = "TestSharedData";
};

}  // namespace Orvane::Services::GameTools
