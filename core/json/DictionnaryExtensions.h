#pragma once
// Helpers on maps from text to values: turning them into JSON objects, copying and fusing maps, clearing maps of
// lists and printing a map. They take any map type with the standard interface (std::map, std::unordered_map,
// platform::OrderedMap); a JSON object gets its members in the map's iteration order.

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/json/JSONBasedClass.h"

namespace Orvane::Tools::Extensions {

namespace detail {

template <typename T>
struct SharedPointer : std::false_type {};
template <typename T>
struct SharedPointer<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <typename T>
struct Vector : std::false_type {};
template <typename T, typename A>
struct Vector<std::vector<T, A>> : std::true_type {};

template <typename T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;

template <typename T>
concept NodePointer =
    SharedPointer<T>::value && std::derived_from<typename SharedPointer<T>::Element, Libs::JSON::JSONNode>;

template <typename T>
concept RecordList = std::ranges::range<T> && NodePointer<std::ranges::range_value_t<T>> &&
    std::derived_from<typename SharedPointer<std::ranges::range_value_t<T>>::Element, Libs::JSON::JSONBasedClass>;

template <typename M>
concept TextKeyedMap = TextLike<typename M::key_type> && requires {
    typename M::mapped_type;
};

// The demangled class name without its namespaces or template arguments.
std::string ShortTypeName(const std::type_info& type);

}  // namespace detail

class DictionnaryExtensions {
public:
    // A value as a node, as JSONNode::FromObject does: numbers, text and booleans give their nodes, a node gives
    // itself and a record its ToJSON; any other value gives nothing.
    template <typename V>
    static Libs::JSON::JSONNodePtr ToNode(const V& value) {
        using Libs::JSON::JSONNode;
        if constexpr (std::is_integral_v<V>) {
            return JSONNode::FromObject(value);
        } else if constexpr (std::is_same_v<V, float>) {
            return JSONNode::FromObject(value);
        } else if constexpr (std::is_floating_point_v<V>) {
            return JSONNode::FromObject(static_cast<double>(value));
        } else if constexpr (detail::TextLike<V>) {
            return JSONNode::FromObject(std::string_view(value));
        } else if constexpr (detail::NodePointer<V>) {
            return JSONNode::FromObject(Libs::JSON::JSONNodePtr(value));
        } else {
            return nullptr;
        }
    }

    // One member per entry whose value gives a node (ToNode), added by the document model's Add rule.
    template <detail::TextKeyedMap Map>
    requires(!detail::RecordList<typename Map::mapped_type>) static Libs::JSON::JSONObjectPtr
        ConvertToJSON(const Map& map) {
        auto json = Libs::JSON::JSONObject::Make();
        for (const auto& [key, value] : map)
            if (auto node = ToNode(value)) json->Add(std::string_view(key), std::move(node));
        return json;
    }

    // One array member per entry, holding each present record's ToJSON in list order.
    template <detail::TextKeyedMap Map>
    requires detail::RecordList<typename Map::mapped_type>
    static Libs::JSON::JSONObjectPtr ConvertToJSON(const Map& map) {
        auto json = Libs::JSON::JSONObject::Make();
        for (const auto& [key, records] : map) {
            auto array = Libs::JSON::JSONArray::Make();
            for (const auto& record : records)
                if (record) array->Add(record->ToJSON());
            json->Add(std::string_view(key), std::move(array));
        }
        return json;
    }

    // Copies every entry of other into map; a key already in map is overwritten only when replace is set.
    template <typename Map>
    static void Add(Map& map, const Map& other, bool replace = false) {
        for (const auto& [key, value] : other) {
            auto found = map.find(key);
            if (found == map.end())
                map.emplace(key, value);
            else if (replace)
                found->second = value;
        }
    }

    // A new map with every key of every map; the first map holding a key wins.
    template <std::ranges::input_range Maps>
    static std::ranges::range_value_t<Maps> Fuse(const Maps& maps) {
        std::ranges::range_value_t<Maps> fused;
        for (const auto& map : maps) Add(fused, map, false);
        return fused;
    }
    template <typename Map>
    static Map Fuse(std::initializer_list<Map> maps) {
        Map fused;
        for (const auto& map : maps) Add(fused, map, false);
        return fused;
    }

    // Empties every list and keeps the keys.
    template <typename Map>
    static void DeepClear(Map& map) {
        for (auto& entry : map) entry.second.clear();
    }

    // "Directory<Key, Value> :" and a line "Key : k - Value : v" per entry.
    template <typename Map>
    static std::string IntoString(const Map& map) {
        std::string text =
            "Directory<" + TypeName<typename Map::key_type>() + ", " + TypeName<typename Map::mapped_type>() + "> :";
        for (const auto& [key, value] : map) text += "\nKey : " + Text(key) + " - Value : " + Text(value);
        return text;
    }

    // The name the publisher code shows for a type: "String", "Int32", "Boolean", ... for the built-in ones, the
    // class name without namespaces for the others.
    template <typename T>
    static std::string TypeName() {
        using U = std::remove_cvref_t<T>;
        if constexpr (detail::TextLike<U>) {
            return "String";
        } else if constexpr (std::is_same_v<U, bool>) {
            return "Boolean";
        } else if constexpr (std::is_same_v<U, char>) {
            return "Char";
        } else if constexpr (std::is_integral_v<U>) {
            constexpr bool isSigned = std::is_signed_v<U>;
            if constexpr (sizeof(U) == 1) return isSigned ? "SByte" : "Byte";
            if constexpr (sizeof(U) == 2) return isSigned ? "Int16" : "UInt16";
            if constexpr (sizeof(U) == 4) return isSigned ? "Int32" : "UInt32";
            return isSigned ? "Int64" : "UInt64";
        } else if constexpr (std::is_same_v<U, float>) {
            return "Single";
        } else if constexpr (std::is_floating_point_v<U>) {
            return "Double";
        } else if constexpr (detail::SharedPointer<U>::value) {
            return TypeName<typename detail::SharedPointer<U>::Element>();
        } else if constexpr (detail::Vector<U>::value) {
            return "List`1";
        } else {
            return detail::ShortTypeName(typeid(U));
        }
    }

    // A value's text: text as it is, "True"/"False", numbers in their shortest form, nodes and records as their JSON
    // text, a missing pointer as "", and the type's name for values that have no text of their own.
    template <typename V>
    static std::string Text(const V& value) {
        if constexpr (detail::TextLike<V>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<V, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<V>) {
            return fmt::format("{}", value);
        } else if constexpr (detail::NodePointer<V>) {
            return value ? value->ToString() : std::string();
        } else if constexpr (detail::SharedPointer<V>::value) {
            return value ? Text(*value) : std::string();
        } else if constexpr (fmt::is_formattable<V>::value) {
            return fmt::format("{}", value);
        } else {
            return TypeName<V>();
        }
    }
};

}  // namespace Orvane::Tools::Extensions
