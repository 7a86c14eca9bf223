#pragma once
// What a finished run left in its data folder's store, for the scenario tests that play `skydash` end to end.

#include <string>

#include "platform/store/KeyValueStore.h"
#include "tests/support/TemporaryFolder.h"

namespace platform::testing {

// The value the data cache stored under the key, as its JSON text ("true", "\"skin_red\"", "700"); "" when none is.
inline std::string StoredValue(const TemporaryFolder& data, const std::string& key) {
    KeyValueStore store(data / "store.db");
    const std::string entry = store.GetString(key);
    const std::string label = "\"value\":";
    const size_t at = entry.find(label);
    if (at == std::string::npos) return "";
    const size_t from = at + label.size();
    return entry.substr(from, entry.find('}', from) - from);
}

}  // namespace platform::testing
