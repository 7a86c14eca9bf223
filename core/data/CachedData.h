#pragma once
// One entry of the data cache: the cached JSON array, how long it stays valid and when it was stored. An entry is
// itself a record, so its text form is the stored form {"data": [...], "lifetime": ms, "date": ms}.
//
// An entry read back from the store holds plain JSON objects (FromCache); the first list conversion turns them into
// records in place, so that every later read of the entry in this run hands back those very record objects.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "core/json/JSONExtensions.h"

namespace Orvane::Services::DevTools::Cache {

// The unit of a lifetime; the value is its length in milliseconds.
enum class TIME_UNIT : int64_t {
    Milliseconds = 1,
    Seconds = 1000,
    Minutes = 60000,
    Hours = 3600000,
    Days = 86400000,
    Months = 2592000000,  // 30 days
};

class CachedData : public Libs::JSON::JSONBasedClass {
public:
    using JSONNodePtr = Libs::JSON::JSONNodePtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;

    // The cached value: a JSON array once built or read back, or nothing.
    JSONNodePtr Data;
    // Milliseconds; any negative value means forever.
    int64_t _lifetime = 0;
    // Milliseconds since 1970-01-01 UTC when the entry was stored (a whole number).
    double _date = 0;
    // Read back from the store and not yet converted into records.
    bool FromCache = false;

    CachedData() = default;
    explicit CachedData(const JSONObjectPtr& json) { Init(json); }
    CachedData(JSONNodePtr data, int64_t lifetime, double date)
        : Data(std::move(data)), _lifetime(lifetime), _date(date) {}

    // Data is present and the lifetime is negative or not yet over (strictly: a lifetime of 0 is never valid).
    bool IsValid() const;
    // The same, handing back Data when valid (nothing otherwise).
    bool IsValid(JSONNodePtr& data) const;

    using JSONBasedClass::Init;
    // Reads the stored form. An object under "data" is wrapped in a one-element array, and JSON text kept as a
    // string is parsed (an object it holds is wrapped too), so Data is always an array or nothing. Throws
    // JSONParseError when such a text is not JSON.
    void Init(const JSONObjectPtr& json) override;
    JSONObjectPtr ToJSON() const override;

    // Data when it is an array (the node itself, not a copy), else nothing.
    JSONArrayPtr GetJSONArray() const;

    // The entry's elements as records, or nothing when Data is not an array. Read back from the store, every object
    // element becomes a new record that takes its element's place in the array; otherwise the elements that already
    // are records of the type are returned. Either way the entry counts as converted afterwards. A record's Init that
    // throws passes to the caller.
    template <Tools::Extensions::JSONRecord T>
    std::optional<std::vector<std::shared_ptr<T>>> ConvertToList() {
        JSONArrayPtr array = GetJSONArray();
        if (!array) return std::nullopt;
        std::vector<std::shared_ptr<T>> list = FromCache ? Tools::Extensions::JSONExtensions::ConvertIntoList<T>(array)
                                                         : Tools::Extensions::JSONExtensions::SetIntoList<T>(array);
        FromCache = false;
        return list;
    }

    // The first element as a record, put back as the first element; nothing when there is no element. Read back
    // from the store, it is made from the element with the id; otherwise it must already be a record of the type.
    template <Tools::Extensions::JSONRecord T>
    std::shared_ptr<T> Extract(const std::string& id = {}) {
        JSONArrayPtr array = GetJSONArray();
        if (!array || array->Count() == 0) return nullptr;
        JSONNodePtr first = array->GetNode(0);
        std::shared_ptr<T> record =
            FromCache ? Tools::Extensions::JSONExtensions::ConvertInto<T>(first ? first->AsObject() : nullptr, id)
                      : std::dynamic_pointer_cast<T>(first);
        if (record) array->Set(0, record);
        return record;
    }
};

using CachedDataPtr = std::shared_ptr<CachedData>;

}  // namespace Orvane::Services::DevTools::Cache
