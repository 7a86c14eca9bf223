/*
 * Turns a cache entry into its stored JSON form and back, and decides whether it is still usable.
 * Init normalises what it reads before the other methods look at Data, and validity is worked out
 * anew on each call from the stored date and the cache's own clock.
 */
#include "core/data/CachedData.h"

#include <cmath>

#include "core/data/DataCache.h"

namespace Orvane::Services::DevTools::Cache {

using Libs::JSON::JSONArray;
using Libs::JSON::JSONNode;
using Libs::JSON::JSONNodePtr;
using Libs::JSON::JSONObject;

namespace {

bool IsMissing(const JSONNodePtr& node) {
    return !node || node->IsNull() || node->IsNone();
}

// The node must not be null; Init calls this only after IsMissing has ruled that out.
JSONNodePtr WrappedWhenObject(JSONNodePtr node) {
    if (!node->IsObject()) return node;
    auto array = JSONArray::Make();
    array->Add(std::move(node));
    return array;
}

}  // namespace

bool CachedData::IsValid() const {
    if (IsMissing(Data)) return false;
    // With a lifetime of 1000 and a date of 5000, the entry is valid at 5999 and over at 6000.
    return _lifetime < 0 || DataCache::GetTimeStamp() - _date < static_cast<double>(_lifetime);
}

bool CachedData::IsValid(JSONNodePtr& data) const {
    const bool valid = IsValid();
    data = valid ? Data : nullptr;
    return valid;
}

void CachedData::Init(const JSONObjectPtr& json) {
    if (!json) return;
    Data = json->GetNode("data");
    _lifetime = (*json)["lifetime"].AsLong();
    _date = (*json)["date"].AsDouble();
    FromCache = true;
    if (IsMissing(Data)) {
        Data = nullptr;
        return;
    }
    // JSON text kept as a string: the array (or object) it holds.
    if (Data->IsString()) Data = JSONNode::Parse(Data->Value());
    // Checked a second time because the parsed text may itself be a JSON null.
    if (IsMissing(Data)) {
        Data = nullptr;
        return;
    }
    Data = WrappedWhenObject(std::move(Data));
}

CachedData::JSONObjectPtr CachedData::ToJSON() const {
    auto json = JSONObject::Make();
    if (Data) json->Set("data", Data);
    json->Set("lifetime", JSONNode::FromObject(_lifetime));
    // A whole number of milliseconds prints as exact digits; anything else keeps its double.
    const bool whole = std::trunc(_date) == _date && std::abs(_date) < 9.2e18;
    json->Set("date", whole ? JSONNode::FromObject(static_cast<int64_t>(_date)) : JSONNode::FromObject(_date));
    return json;
}

CachedData::JSONArrayPtr CachedData::GetJSONArray() const {
    return Data ? Data->AsArray() : nullptr;
}

}  // namespace Orvane::Services::DevTools::Cache
