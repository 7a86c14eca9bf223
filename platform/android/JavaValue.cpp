/*
 * Builds the boxed values and gives them their text form and their equality. Each factory sets the
 * kind together with the one store that kind uses: _number for an int, long, boolean or object id,
 * _text for an object's class name, and a shared constant vector for a map or an array. The
 * readers, ToString and operator== go by the kind, so the kind and its store must be set together.
 */
#include "platform/android/JavaValue.h"

#include <fmt/format.h>

#include "platform/json/JSON.h"

namespace platform {

std::string_view JavaTypeName(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "void";
        case JavaType::Bool:
            return "boolean";
        case JavaType::Int:
            return "int";
        case JavaType::Text:
            return "String";
        case JavaType::Object:
            return "Object";
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return "?";
}

JavaValue JavaValue::Int(int32_t value) {
    JavaValue boxed;
    boxed._kind = Kind::Int;
    boxed._number = value;
    return boxed;
}

JavaValue JavaValue::Long(int64_t value) {
    JavaValue boxed;
    boxed._kind = Kind::Long;
    boxed._number = value;
    return boxed;
}

JavaValue JavaValue::Bool(bool value) {
    JavaValue boxed;
    boxed._kind = Kind::Bool;
    boxed._number = value ? 1 : 0;
    return boxed;
}

JavaValue JavaValue::Map(std::vector<Entry> entries) {
    JavaValue boxed;
    boxed._kind = Kind::Map;
    boxed._entries = std::make_shared<const std::vector<Entry>>(std::move(entries));
    return boxed;
}

JavaValue JavaValue::LongArray(std::vector<int64_t> values) {
    JavaValue boxed;
    boxed._kind = Kind::LongArray;
    boxed._longs = std::make_shared<const std::vector<int64_t>>(std::move(values));
    return boxed;
}

JavaValue JavaValue::Object(int64_t id, std::string className) {
    JavaValue boxed;
    boxed._kind = Kind::Object;
    boxed._number = id;
    boxed._text = std::move(className);
    return boxed;
}

// Returns a reference, so a value without an array needs something lasting to refer to: the static
// empty vector. Otherwise the reference leads into the shared array and holds only while some copy
// of the value keeps it alive.
const std::vector<int64_t>& JavaValue::LongValues() const {
    static const std::vector<int64_t> none;
    return _longs ? *_longs : none;
}

const std::vector<JavaValue::Entry>& JavaValue::Entries() const {
    static const std::vector<Entry> none;
    return _entries ? *_entries : none;
}

std::string JavaValue::ToString() const {
    switch (_kind) {
        case Kind::Null:
            return "null";
        case Kind::Text: {
            std::string out;
            Orvane::Libs::JSON::WriteQuoted(out, _text);
            return out;
        }
        case Kind::Int:
            return std::to_string(_number);
        case Kind::Long:
            return std::to_string(_number) + "L";
        case Kind::Bool:
            return _number ? "true" : "false";
        case Kind::Map: {
            std::string out = "{";
            bool first = true;
            // Values are written by their own ToString, so maps nest and the L of a long stays: an
            // entry n holding Long(1) gives {"n":1L}, which is not JSON.
            for (const auto& [key, value] : Entries()) {
                if (!first) out += ',';
                first = false;
                Orvane::Libs::JSON::WriteQuoted(out, key);
                out += ':';
                out += value.ToString();
            }
            return out + "}";
        }
        case Kind::LongArray: {
            std::string out = "long[]{";
            for (size_t i = 0; i < LongValues().size(); ++i) out += (i ? ", " : "") + std::to_string(LongValues()[i]);
            return out + "}";
        }
        case Kind::Object:
            return fmt::format("<{}#{}>", _text, _number);
    }
    return {};
}

std::string JavaValue::PlainText() const {
    return _kind == Kind::Text ? _text : ToString();
}

// Kinds must match first, so Int(5) differs from Long(5), and null from an empty text. Map entries
// are compared pair by pair in order, so the same pairs put in another order are unequal.
bool JavaValue::operator==(const JavaValue& other) const {
    if (_kind != other._kind) return false;
    switch (_kind) {
        case Kind::Null:
            return true;
        case Kind::Text:
            return _text == other._text;
        case Kind::Map:
            return Entries() == other.Entries();
        case Kind::LongArray:
            return LongValues() == other.LongValues();
        case Kind::Object:
            // The id alone decides; the class name is not compared.
            return _number == other._number;
        default:
            return _number == other._number;
    }
}

std::string JavaArgsText(const JavaArgs& args) {
    std::string out;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out += ", ";
        out += args[i].ToString();
    }
    return out;
}

}  // namespace platform
