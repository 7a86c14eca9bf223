#pragma once
// Conversions between JSON documents and records: reading lists and maps of records out of arrays and objects,
// writing them back, merging and fusing documents, and textures as JSON.

#include <concepts>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "core/json/JSONBasedClass.h"
#include "platform/collections/OrderedMap.h"

namespace platform {
class Texture2D;
}

namespace Orvane::Tools::Extensions {

// A record type the conversions can create.
template <typename T>
concept JSONRecord = std::derived_from<T, Libs::JSON::JSONBasedClass> && std::default_initializable<T>;

// Maps keep the member order of the object they were read from.
template <typename T>
using RecordMap = platform::OrderedMap<std::string, std::shared_ptr<T>>;
template <typename T>
using RecordListMap = platform::OrderedMap<std::string, std::vector<std::shared_ptr<T>>>;

class JSONExtensions {
public:
    using JSONNodePtr = Libs::JSON::JSONNodePtr;
    using JSONObjectPtr = Libs::JSON::JSONObjectPtr;
    using JSONArrayPtr = Libs::JSON::JSONArrayPtr;

    // A new record, initialised from the object (with the id) when there is one.
    template <JSONRecord T>
    static std::shared_ptr<T> ConvertInto(const JSONObjectPtr& json, const std::string& id = {}) {
        auto record = std::make_shared<T>();
        // Called through the base so that a record overriding only one Init still gets this one.
        if (json) static_cast<Libs::JSON::JSONBasedClass&>(*record).Init(json, id);
        return record;
    }

    // One record per object element, in order; each replaces its element in the array, so the array afterwards holds
    // the records and SetIntoList finds them there afterwards. Elements that are not objects are neither
    // converted nor touched. A missing array gives an empty list.
    template <JSONRecord T>
    static std::vector<std::shared_ptr<T>> ConvertIntoList(const JSONArrayPtr& array) {
        std::vector<std::shared_ptr<T>> records;
        if (!array) return records;
        for (int i = 0; i < array->Count(); ++i) {
            JSONNodePtr element = array->GetNode(i);
            if (!element || !element->IsObject()) continue;
            auto record = ConvertInto<T>(element->AsObject());
            array->Set(i, record);
            records.push_back(std::move(record));
        }
        return records;
    }

    // The elements that already are records of type T, in order.
    template <JSONRecord T>
    static std::vector<std::shared_ptr<T>> SetIntoList(const JSONArrayPtr& array) {
        std::vector<std::shared_ptr<T>> records;
        if (!array) return records;
        for (const auto& element : array->Items())
            if (auto record = std::dynamic_pointer_cast<T>(element)) records.push_back(std::move(record));
        return records;
    }

    // A new array of each present record's ToJSON.
    template <std::ranges::input_range Records>
    static JSONArrayPtr ConvertIntoJSONArray(const Records& records) {
        auto array = Libs::JSON::JSONArray::Make();
        for (const auto& record : records)
            if (record) array->Add(ToJSONSecure(record));
        return array;
    }

    // A new array holding the records themselves.
    template <std::ranges::input_range Records>
    static JSONArrayPtr SetIntoJSONArray(const Records& records) {
        auto array = Libs::JSON::JSONArray::Make();
        for (const auto& record : records) array->Add(JSONNodePtr(record));
        return array;
    }

    // The record's ToJSON, or a new empty object for a missing record.
    template <typename T>
    requires std::derived_from<T, Libs::JSON::JSONBasedClass>
    static JSONObjectPtr ToJSONSecure(const std::shared_ptr<T>& record) {
        JSONObjectPtr json = record ? record->ToJSON() : nullptr;
        return json ? json : Libs::JSON::JSONObject::Make();
    }

    // Each member as a record initialised with the member's name as id, in member order.
    template <JSONRecord T>
    static RecordMap<T> ConvertIntoDictionary(const JSONObjectPtr& json) {
        RecordMap<T> map;
        if (!json) return map;
        for (const auto& [key, node] : json->Members())
            map.insert_or_assign(key, ConvertInto<T>(node->AsObject(), key));
        return map;
    }

    // The members whose values already are records of type T.
    template <JSONRecord T>
    static RecordMap<T> SetIntoDictionary(const JSONObjectPtr& json) {
        RecordMap<T> map;
        if (!json) return map;
        for (const auto& [key, node] : json->Members())
            if (auto record = std::dynamic_pointer_cast<T>(node)) map.insert_or_assign(key, std::move(record));
        return map;
    }

    // For each member whose value is an array, the list of its elements as records; other members and empty lists
    // are left out.
    template <JSONRecord T>
    static RecordListMap<T> ConvertIntoListedDictionary(const JSONObjectPtr& json) {
        RecordListMap<T> map;
        if (!json) return map;
        for (const auto& [key, node] : json->Members()) {
            if (!node->IsArray()) continue;
            std::vector<std::shared_ptr<T>> records;
            for (const auto& element : node->Children()) records.push_back(ConvertInto<T>(element->AsObject()));
            if (!records.empty()) map.insert_or_assign(key, std::move(records));
        }
        return map;
    }

    // As ConvertIntoListedDictionary, with the elements that already are records of type T.
    template <JSONRecord T>
    static RecordListMap<T> SetIntoListedDictionary(const JSONObjectPtr& json) {
        RecordListMap<T> map;
        if (!json) return map;
        for (const auto& [key, node] : json->Members()) {
            if (!node->IsArray()) continue;
            std::vector<std::shared_ptr<T>> records = SetIntoList<T>(node->AsArray());
            if (!records.empty()) map.insert_or_assign(key, std::move(records));
        }
        return map;
    }

    // Merges the new object into the base in place and returns the base: new members are added, objects on both
    // sides merge recursively, arrays on both sides merge when replace is off, and any other member is replaced only
    // when replace is on.
    static JSONObjectPtr Merge(const JSONObjectPtr& base, const JSONObjectPtr& added, bool replace = true);
    // Element by element: objects at the same index merge; otherwise replace sets the index (appending past the end)
    // and no replace appends.
    static JSONArrayPtr Merge(const JSONArrayPtr& base, const JSONArrayPtr& added, bool replace = true);
    // A new object with every member of every object; the last object holding a name wins.
    static JSONObjectPtr Fuse(const std::vector<JSONObjectPtr>& objects);

    // {"width", "height", "texture": Base64 of the PNG}.
    static JSONObjectPtr ConvertToJSON(const platform::Texture2D& texture);
    // The texture stored by ConvertToJSON; nothing when the size is out of bounds or the image cannot be loaded.
    static std::unique_ptr<platform::Texture2D> ConvertToTexture2D(const JSONObjectPtr& json);
};

}  // namespace Orvane::Tools::Extensions
