#include "channel/features/StoredCounter.h"

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

int64_t StoredCounter::Read(std::string_view key) {
    const platform::KeyValueStore& store = platform::KeyValueStore::Current();
    const auto type = store.TypeOf(key);
    if (!type) return 0;
    if (*type != platform::KeyValueStore::ValueType::Integer) {
        platform::Log::Warningf("{}: not a whole number; read as 0", key);
        return 0;
    }
    const int64_t value = store.GetInt(key);
    if (value >= 0) return value;
    platform::Log::Warningf("{}: negative ({}); read as 0", key, value);
    return 0;
}
