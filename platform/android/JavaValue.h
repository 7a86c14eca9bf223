#pragma once
// A boxed value crossing the Java bridge: an argument the game passes (a text or Java null, a Java int, long or
// boolean, a java.util.HashMap built from a dictionary, or a long[]) or the result a Java method hands back, which
// may also be a Java object: a handle the bridge gives out and takes back to call its methods. Copies are cheap: a
// map's entries and an array's values are shared and never change once built.
//
// ToString gives the form call records and tests compare: null, "text" (JSON-quoted), 5, 5L, true and
// {"key":"value","n":1} for a map, long[]{0, 70} for an array and <android.os.Vibrator#2> for an object.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What a Java method returns, as the caller asks for it.
enum class JavaType { Void, Bool, Int, Text, Object };

std::string_view JavaTypeName(JavaType type);

class JavaValue {
public:
    enum class Kind { Null, Text, Int, Long, Bool, Map, LongArray, Object };
    using Entry = std::pair<std::string, JavaValue>;

    // Java null.
    JavaValue() = default;
    JavaValue(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    JavaValue(std::string_view text) : _kind(Kind::Text), _text(text) {}
    JavaValue(const char* text) : _kind(Kind::Text), _text(text ? text : "") {}

    static JavaValue Null() { return JavaValue(); }
    static JavaValue Int(int32_t value);
    static JavaValue Long(int64_t value);
    static JavaValue Bool(bool value);
    // A java.util.HashMap filled by "put" in this order.
    static JavaValue Map(std::vector<Entry> entries);
    static JavaValue LongArray(std::vector<int64_t> values);
    // A handle to an object of the Java layer: the bridge that gave it out knows it by its id.
    static JavaValue Object(int64_t id, std::string className);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    // The text of a Text value; "" for anything else.
    const std::string& Text() const { return _text; }
    // The number of an Int or Long value (a Long narrowed); 0 otherwise.
    int32_t AsInt() const { return static_cast<int32_t>(_number); }
    int64_t AsLong() const { return _number; }
    bool AsBool() const { return _kind == Kind::Bool && _number != 0; }
    // A map's entries in the order they were put; empty for anything else.
    const std::vector<Entry>& Entries() const;
    // An array's values; empty for anything else.
    const std::vector<int64_t>& LongValues() const;
    bool IsObject() const { return _kind == Kind::Object; }
    // An object's id (0 for anything else) and its class name (in Text()).
    int64_t ObjectId() const { return _kind == Kind::Object ? _number : 0; }

    std::string ToString() const;
    // The value as a reply's placeholder shows it: a text as it stands, anything else as ToString.
    std::string PlainText() const;

    bool operator==(const JavaValue& other) const;

private:
    Kind _kind = Kind::Null;
    std::string _text;
    int64_t _number = 0;
    std::shared_ptr<const std::vector<Entry>> _entries;
    std::shared_ptr<const std::vector<int64_t>> _longs;
};

using JavaArgs = std::vector<JavaValue>;

// The arguments of one call as the records show them: each ToString joined by ", ".
std::string JavaArgsText(const JavaArgs& args);

}  // namespace platform
